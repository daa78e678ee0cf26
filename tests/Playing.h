#pragma once

#include "Scratch.h"
#include "main_window/Form1.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

#include <functional>
#include <memory>

struct ManualClock : Clock {
    double Reading() const override { return now; }

    double now = 1000;
};

/// Shows the real boxes and answers them as it has been told to.
struct ScriptedBoxes : ModalBoxes {
    void WaitForPlayer(QDialog& box) override;

    QStringList titles, prompts;          // of every box so far
    std::function<void(QDialog&)> onNext; // happens while the next box is open
    std::optional<QString> name = "Ann";  // typed at the name prompt; nothing for Cancel
    QMessageBox::StandardButton confirmation = QMessageBox::Yes;
};

/// The whole program in a scratch folder, worked through its real widgets.
/// A control is named as "btnBegin" in the main window and as "Form4/Option2" in any other.
class Playing : public Scratch {
protected:
    Playing();

    /// Starts the program, or starts it again. Settings, if given, become its settings file.
    void Start(const QByteArray& settings = {});

    /// The visible window of this name, or null.
    static QWidget* Window(const QString& name);

    template <class Control = QWidget>
    Control& Find(const QString& path) const
    {
        const QWidget* owner = path.contains(u'/') ? Window(path.section(u'/', 0, 0)) : window.get();
        auto* control = owner ? owner->findChild<Control*>(path.section(u'/', -1)) : nullptr;
        if (!control)
            throw std::runtime_error("no control " + path.toStdString());
        return *control;
    }

    QString Text(const QString& path) const { return Find(path).property("text").toString(); }
    bool Shown(const QString& path) const { return Find(path).isVisible(); }

    /// One letter for each visible image of an array, by its picture: A and B for the soldier's poses,
    /// X for a cross, M for a medal and P for a poppy.
    QString Row(const char* array) const;

    void Click(const QString& path);
    static void Click(QWidget& control);
    void Command(const QString& name) { Find<QAction>(name).trigger(); }
    void Type(const QString& path, const QString& text) { Find<QLineEdit>(path).setText(text); }
    void ResizeOuter(int width, int height);

    /// Lets this much time pass, and then the timer tick once.
    void Tick(double seconds = 1);

    QWidget& AnswerButton(bool right) const;
    void AnswerRight(int times = 1);
    void AnswerWrong() { Click(AnswerButton(false)); }
    void ClickCountry(int index) { Click(IndexedName("Europe", index)); }

    GameState state;
    ManualClock clock;
    Random random{11};
    ScriptedBoxes boxes;
    std::unique_ptr<Form1> window;
};
