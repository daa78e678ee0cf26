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
        // Tab is to go on from here, not from the link that was followed.
        const int margin = qRound(page->document()->documentMargin());
        page->setTextCursor(page->cursorForPosition({margin, margin}));
    });
}

void HelpViewer::ShowContents(const QString& html)
{
    page->setHtml(html);
    SetCaption(page->documentTitle().isEmpty() ? "Help" : page->documentTitle());
    Show();
}
