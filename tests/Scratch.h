#pragma once

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

void PrintTo(const QString& text, std::ostream* out);

/// A test that runs in an empty current directory of its own.
class Scratch : public testing::Test {
protected:
    Scratch() { QDir::setCurrent(scratchFolder.path()); }
    ~Scratch() override { QDir::setCurrent(formerFolder); }

private:
    QString formerFolder = QDir::currentPath();
    QTemporaryDir scratchFolder;
};

void WriteFile(const QString& path, const QByteArray& bytes);
QByteArray ReadFile(const QString& path);

/// The records "Question 1", "Right 1", "Wrong a", "Wrong b", "Wrong c" and so on.
QByteArray Quiz(int questions);

/// While one exists no file can grow beyond a few bytes, whoever the user is.
class FullDisk {
public:
    FullDisk();
    ~FullDisk();

private:
    rlimit before;
};

/// While one exists the permissions of files hold, even for tests that are run by root.
class OrdinaryUser {
public:
    OrdinaryUser();
    ~OrdinaryUser();

private:
    uid_t before = geteuid();
};
