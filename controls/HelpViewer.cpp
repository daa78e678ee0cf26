#include "controls/HelpViewer.h"

#include <QTextBrowser>

namespace {

class SealedBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    // Given nothing at all, Qt would go and look for the file by itself.
    QVariant loadResource(int type, const QUrl&) override
    {
        if (type != QTextDocument::ImageResource)
            return QString(" ");
        QImage blank(1, 1, QImage::Format_ARGB32);
        blank.fill(Qt::transparent);
        return blank;
    }
};

} // namespace

HelpViewer::HelpViewer()
    : Form({"HelpViewer", {9000, 7200}, FaceGrey, Picture::SoldierA}), page(new SealedBrowser(this))
{
    page->setObjectName("HelpPage");
    page->setGeometry(rect());
    page->setFont(GameFont(11.25));
    page->document()->setDocumentMargin(16);
    page->setOpenLinks(false);
    connect(page, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
        if (!link.adjusted(QUrl::RemoveFragment).isEmpty())
            return;
        page->scrollToAnchor(link.fragment());
        // Tab goes on from the selection, so that moves here too: to the line break just out of sight.
        QTextCursor here = page->cursorForPosition({0, page->fontMetrics().height()});
        here.movePosition(QTextCursor::StartOfBlock);
        here.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor);
        page->setTextCursor(here);
        page->scrollToAnchor(link.fragment());
    });
}

void HelpViewer::ShowContents(const QString& html)
{
    page->setHtml(html);
    SetCaption(page->documentTitle().isEmpty() ? "Help" : page->documentTitle());
    Show();
}
