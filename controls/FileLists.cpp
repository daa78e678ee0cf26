/*
 * Fills three independent lists for browsing a disk: its drives, the folders leading to and inside
 * one folder, and the files of one folder. DriveList collects the mount points once, when it is
 * made. FolderList rebuilds its rows in SetPath and then emits Changed; opening a row goes through
 * that same SetPath. FileList refills in its own SetPath with the patterns set before, and emits
 * Picked when a file is selected. A row's full path and depth travel in item data, where the
 * activation handler and FolderDelegate read them.
 */
#include "controls/FileLists.h"

#include "controls/Look.h"

#include <QDir>
#include <QProxyStyle>
#include <QStorageInfo>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

constexpr int PathRole = Qt::UserRole;
constexpr int DepthRole = Qt::UserRole + 1;
constexpr QDir::SortFlags ByName = QDir::Name | QDir::IgnoreCase;

bool IsWithin(const QString& path, const QString& folder)
{
    // The slash keeps a mere common beginning from counting: "/usr2" is not within "/usr", since
    // it does not begin with "/usr/". The root already ends in a slash and must not get a second
    // one.
    return path == folder || path.startsWith(folder.endsWith(u'/') ? folder : folder + u'/');
}

/// Some desktops open an item at a single click, which would leave no way to merely select it.
class DoubleClickStyle : public QProxyStyle {
public:
    // A widget does not take ownership of the style it is given, so the list becomes its parent
    // and deletes it.
    explicit DoubleClickStyle(QWidget& list) : QProxyStyle("Fusion") { setParent(&list); }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* more) const override
    {
        if (hint == SH_ItemView_ActivateItemOnSingleClick)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, more);
    }
};

void SetUp(QWidget& list, const ControlDesign& design)
{
    list.setObjectName(design.name);
    list.setAccessibleName(design.caption);
    list.setGeometry(ToPixels(design.place));
    FixColours(list); // or its border would take after the window's background
}

/// Indents each folder by its depth.
class FolderDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem indented = option;
        // Only the left edge moves, by 6 pixels a level: a folder at depth 3 starts 18 pixels in
        // and keeps its right edge.
        indented.rect.adjust(Indent(index), 0, 0, 0);
        QStyledItemDelegate::paint(painter, indented, index);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Without the extra width, the list would reckon deep rows too narrow and their names
        // could be cut off.
        return QStyledItemDelegate::sizeHint(option, index) + QSize(Indent(index), 0);
    }

private:
    static int Indent(const QModelIndex& index) { return 6 * index.data(DepthRole).toInt(); }
};

} // namespace

bool IsDrive(const QString& mountPoint, const QByteArray& fileSystem)
{
    static const QByteArrayList pseudoFileSystems = {"autofs", "devtmpfs", "overlay",
                                                     "ramfs",  "squashfs", "tmpfs"};
    static const QStringList systemFolders = {"/boot", "/dev", "/efi", "/etc", "/proc", "/run",
                                              "/snap", "/sys", "/tmp", "/usr", "/var"};

    // The root comes before the file system test, because it counts as a drive even when it is an
    // overlay.
    if (mountPoint == QDir::rootPath())
        return true;
    if (pseudoFileSystems.contains(fileSystem))
        return false;
    // Some desktops mount memory sticks in /run/media.
    return IsWithin(mountPoint, "/run/media") ||
           std::ranges::none_of(systemFolders,
                                [&](const QString& folder) { return IsWithin(mountPoint, folder); });
}

DriveList::DriveList(QWidget* parent, const ControlDesign& design) : QComboBox(parent)
{
    SetUp(*this, design);

    FixColours(*view()); // the list that drops down is a window of its own

    QStringList drives = {QDir::rootPath()};
    // The root is met again among the mounted volumes, hence the removal of duplicates below. A
    // mount point can also be a single file, which isDir() keeps out.
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (IsDrive(volume.rootPath(), volume.fileSystemType()) && QFileInfo(volume.rootPath()).isDir())
            drives << volume.rootPath();
    }
    drives.removeDuplicates();
    drives.sort();
    for (const QString& drive : drives)
        addItem(style()->standardIcon(QStyle::SP_DriveHDIcon), drive);
}

void DriveList::ShowDriveOf(const QString& folder)
{
    // The list is sorted, so the last drive that holds the folder is the innermost.
    const QSignalBlocker quiet(this);
    // With "/" and "/mnt/usb" in the list, "/mnt/usb/music" matches both, and the later match
    // replaces the earlier one.
    for (int index = 0; index < count(); ++index) {
        if (IsWithin(folder, itemText(index)))
            setCurrentIndex(index);
    }
}

FolderList::FolderList(QWidget* parent, const ControlDesign& design) : QListWidget(parent)
{
    SetUp(*this, design);
    setStyle(new DoubleClickStyle(*this));
    setItemDelegate(new FolderDelegate(this));
    // The path is copied out of the row before SetPath runs, because SetPath clears the list and
    // so deletes that row.
    connect(this, &QListWidget::itemActivated, this,
            [this](const QListWidgetItem* folder) { SetPath(folder->data(PathRole).toString()); });
}

void FolderList::SetPath(const QString& folder)
{
    path = QDir::cleanPath(folder);

    QStringList wayDown = {path};
    // The root is its own parent, which ends the climb: "/home/music" gives "/", "/home",
    // "/home/music".
    for (QString above = QFileInfo(path).path(); above != wayDown.first(); above = QFileInfo(above).path())
        wayDown.prepend(above);

    clear();
    // Before each row is added, count() equals its depth. The three rows of "/home/music" get 0, 1
    // and 2; the folders inside it then all get 3, and row 2, the opened folder, becomes current.
    for (const QString& step : wayDown)
        AddFolder(step, count(), true);
    const int depth = count();
    const QDir opened(path);
    for (const QString& name : opened.entryList(QDir::Dirs | QDir::NoDotAndDotDot, ByName))
        AddFolder(opened.filePath(name), depth, false);
    setCurrentRow(depth - 1);

    emit Changed();
}

void FolderList::AddFolder(const QString& folder, int depth, bool open)
{
    // The root has no file name, so the first row shows its whole path.
    const QString name = depth == 0 ? QDir::toNativeSeparators(folder) : QFileInfo(folder).fileName();
    const QIcon icon = style()->standardIcon(open ? QStyle::SP_DirOpenIcon : QStyle::SP_DirClosedIcon);
    auto* row = new QListWidgetItem(icon, name, this);
    row->setData(PathRole, folder);
    row->setData(DepthRole, depth);
}

FileList::FileList(QWidget* parent, const ControlDesign& design) : QListWidget(parent)
{
    SetUp(*this, design);
    setStyle(new DoubleClickStyle(*this));

    // The selection can also become empty, and then nothing is emitted. A click on an unselected
    // file gets here twice, through the selection and through the click, so whatever handles
    // Picked must bear repetition.
    const auto pick = [this] {
        if (!FileName().isEmpty())
            emit Picked();
    };
    connect(this, &QListWidget::itemSelectionChanged, this, pick);
    connect(this, &QListWidget::itemClicked, this, pick); // a click on the file already selected
    // With Ctrl, the cursor can rest on a file that is not selected.
    connect(this, &QListWidget::itemActivated, this, [](QListWidgetItem* file) { file->setSelected(true); });
}

void FileList::SetPath(const QString& folder)
{
    path = folder;
    clear();
    addItems(QDir(path).entryList(patterns, QDir::Files | QDir::Hidden, ByName));
}

QString FileList::FileName() const
{
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

void FileList::focusInEvent(QFocusEvent* event)
{
    // A list would put its cursor on the first file, which then looks chosen although it is not.
    QAbstractScrollArea::focusInEvent(event);
    // The item view's own handler is bypassed above, and with it the repaint that shows the change
    // of focus.
    viewport()->update();
}
