#pragma once

#include "controls/Form.h"

class QTextBrowser;

/// Shows a help file: one HTML document that begins with its contents. Nothing outside that document is
/// ever opened, whether a link, a picture or a style sheet asks for it.
class HelpViewer : public Form {
    Q_OBJECT

public:
    HelpViewer();

    void ShowContents(const QString& html);

private:
    QTextBrowser* page;
};
