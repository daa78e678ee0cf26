/*
 * Helpers for files in the scratch folder, and two guards that change a limit or the user of the
 * whole process until they are destroyed.
 */
#include "Scratch.h"

#include <csignal>

void PrintTo(const QString& text, std::ostream* out)
{
    *out << testing::PrintToString(text.toStdString());
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : "(no such file)";
}

QByteArray Quiz(int questions)
{
    QString text;
    for (int number = 1; number <= questions; ++number)
        text += QString("Question %1\r\nRight %1\r\nWrong a\r\nWrong b\r\nWrong c\r\n").arg(number);
    return text.toUtf8();
}

FullDisk::FullDisk()
{
    // By default this signal ends the process; when it is ignored, the write fails with an error
    // instead.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &before);
    // The hard limit stays as it was, since an unprivileged process could not raise it again.
    const rlimit full = {8, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
}

FullDisk::~FullDisk()
{
    setrlimit(RLIMIT_FSIZE, &before);
}

OrdinaryUser::OrdinaryUser()
{
    constexpr uid_t nobody = 65534;
    EXPECT_EQ(seteuid(before == 0 ? nobody : before), 0);
}

OrdinaryUser::~OrdinaryUser()
{
    EXPECT_EQ(seteuid(before), 0);
}
