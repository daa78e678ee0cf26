#pragma once

#include "controls/Twips.h"

#include <QComboBox>
#include <QListWidget>

/// Whether a person would think of this mounted volume as a drive.
bool IsDrive(const QString& mountPoint, const QByteArray& fileSystem);

/// The root and the mounted drives.
class DriveList : public QComboBox {
    Q_OBJECT

public:
    DriveList(QWidget* parent, const ControlDesign& design);

    QString Drive() const { return currentText(); }

    /// Shows the drive that a folder is on, without signalling a change.
    void ShowDriveOf(const QString& folder);
};

/// The way from the root down to one folder, and the folders in it. A double click or Enter opens any.
class FolderList : public QListWidget {
    Q_OBJECT

public:
    FolderList(QWidget* parent, const ControlDesign& design);

    const QString& Path() const { return path; }
    void SetPath(const QString& folder);

signals:
    void Changed();

private:
    void AddFolder(const QString& folder, int depth, bool open);

    QString path;
};

/// The files in one folder that match a pattern, in any letter case.
class FileList : public QListWidget {
    Q_OBJECT

public:
    FileList(QWidget* parent, const ControlDesign& design);

    /// Wildcard patterns separated by ";". It applies from the next SetPath.
    void SetPattern(const QString& pattern) { patterns = pattern.split(u';'); }

    const QString& Path() const { return path; }
    void SetPath(const QString& folder);

    /// Empty when no file is selected.
    QString FileName() const;

signals:
    /// A file was selected, by mouse or by keyboard.
    void Picked();

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    QStringList patterns;
    QString path;
};
