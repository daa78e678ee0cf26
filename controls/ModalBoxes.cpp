/*
 * Shows message and input boxes and waits for the answer. Tell, Confirm and Ask each prepare a box
 * and pass it to Run, which sets title, font and colours, counts it as open while it waits, and
 * then emits Closed.
 */
#include "controls/ModalBoxes.h"

#include "controls/FittedText.h"
#include "controls/Look.h"

#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>

namespace {

QFont BoxFont()
{
    return GameFont(10.5);
}

void SetUp(QMessageBox& box, const QString& prompt, const QString& title)
{
    box.setTextFormat(Qt::PlainText);
    box.setText(ForDisplay(prompt));

    // The title is part of the message, so there must be room for it beside the title bar's buttons.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        const int width = QFontMetrics(BoxFont()).horizontalAdvance(title) + 160;
        // An item without height, across all columns of a new row, widens the box. The title is
        // measured in BoxFont, as the box gets its font only later, in Run.
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum), grid->rowCount(), 0, 1, -1);
    }
}

} // namespace

void ModalBoxes::Tell(QWidget* owner, const QString& prompt, const QString& title)
{
    QMessageBox box(owner);
    box.setStandardButtons(QMessageBox::Ok);
    SetUp(box, prompt, title);
    Run(box, title);
}

bool ModalBoxes::Confirm(QWidget* owner, const QString& prompt, const QString& title)
{
    QMessageBox box(owner);
    box.setIcon(QMessageBox::Critical);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::No);
    SetUp(box, prompt, title);
    Run(box, title);
    return box.clickedButton() == box.button(QMessageBox::Yes);
}

QString ModalBoxes::Ask(QWidget* owner, const QString& prompt, const QString& title)
{
    QInputDialog box(owner);
    box.setLabelText(ForDisplay(prompt));
    Run(box, title);
    // A cancelled box and an empty answer look the same to the caller.
    return box.result() == QDialog::Accepted ? box.textValue() : QString();
}

void ModalBoxes::WaitForPlayer(QDialog& box)
{
    box.exec();
}

void ModalBoxes::Run(QDialog& box, const QString& title)
{
    // Qt would put the program's name in place of an empty title.
    box.setWindowTitle(title.isEmpty() ? " " : title);
    box.setFont(BoxFont());
    FixColours(box);

    // A counter rather than a flag, since exec() keeps handling events and a second box can open
    // meanwhile.
    ++openBoxes;
    WaitForPlayer(box);
    --openBoxes;
    emit Closed();
}
