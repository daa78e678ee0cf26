#pragma once

#include "controls/Look.h"
#include "controls/Pictures.h"
#include "controls/Twips.h"

#include <QPointer>
#include <QWidget>

#include <utility>

struct FormDesign {
    QString name;
    TwipSize clientSize;
    QColor background;
    Picture icon;
};

/// A small modeless window of fixed size. It has no parent, so that it outlives a closed main window.
/// Closing it unloads it: it is deleted once its own handlers have returned.
class Form : public QWidget {
    Q_OBJECT

public:
    /// Shows the window, or brings it up again.
    void Show();

    /// The caption may hold a file's name, and is shown literally.
    void SetCaption(QString caption);

    /// Centres the window over an area of the desktop, as far as the screen allows.
    void CentreOver(const QRect& area);

    bool IsUnloaded() const { return unloaded; }

protected:
    explicit Form(const FormDesign& design);

    /// Adds an image that covers the window, behind everything else in it.
    void AddBackground(const QString& name);

    /// Gives the quiz box's picture to every button, and to every image that has none of its own.
    void ApplySkin(const QPixmap& quizPicture);

    void closeEvent(QCloseEvent* event) override;

private:
    bool unloaded = false;
};

/// Holds the one instance of a kind of Form, while it is loaded.
template <class F>
class FormSlot {
public:
    FormSlot() = default;
    ~FormSlot() { delete form.data(); }
    Q_DISABLE_COPY_MOVE(FormSlot)

    bool IsLoaded() const { return form && !form->IsUnloaded(); }

    /// The window, made from these arguments if it is not loaded. Loading does not show it.
    template <class... Arguments>
    F& Load(Arguments&&... arguments)
    {
        if (!IsLoaded())
            form = new F(std::forward<Arguments>(arguments)...);
        return *form;
    }

    void Unload()
    {
        if (form)
            form->close();
    }

private:
    QPointer<F> form;
};

/// The size of a window with its real frame, which is known only once it has been shown.
TwipSize OuterSize(const QWidget& window);

void MinimizeForm(QWidget& window);
