#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <optional>

#include "FailureCode.h"
#include "NotRegularFiles.h"
#include "host/Failure.h"
#include "host/Files.h"

namespace {

class RegularFileReading : public ::testing::Test {
  protected:
    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_EQ(file.write(bytes), bytes.size());
        return path;
    }

    QTemporaryDir folder;
};

}  // namespace

// Whatever is not a regular file is refused at once: nothing waits for a FIFO's writer, and
// nothing reads a device without end.
TEST_F(RegularFileReading, RefusesWhatIsNoRegularFileWithoutWaiting) {
    struct Case {
        const char* name;
        std::optional<NotRegularFile> kind;  // none: nothing at the path
        int code;
    };
    const Case cases[] = {
        {"nothing", std::nullopt, Failure::FileNotFound},
        {"link to /dev/zero", NotRegularFile::LinkToZeroDevice, Failure::PathFileAccess},
        {"FIFO", NotRegularFile::Fifo, Failure::PathFileAccess},
        {"link to a FIFO", NotRegularFile::LinkToFifo, Failure::PathFileAccess},
        {"folder", NotRegularFile::Folder, Failure::PathFileAccess},
    };
    int made = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.filePath(QStringLiteral("thing%1").arg(++made));
        if (c.kind) {
            ASSERT_TRUE(MakeNotRegularFile(*c.kind, path));
        }
        const FifoRelease release(path);
        EXPECT_EQ(failureCode([&] { host::ReadRegularFile(path, 1024); }), c.code);
        EXPECT_EQ(failureCode([&] { host::OpenRegularFile(path); }), c.code);
        EXPECT_FALSE(release.Released()) << "the open waited for a writer";
    }
}

// A read never passes its limit, however large the file; a file as large as the limit, or
// smaller, is read whole, also when it takes many pieces of the read.
TEST_F(RegularFileReading, ReadsUpToTheLimitAndNoFurther) {
    QByteArray large(3 * 1024 * 1024 + 7, '\0');
    for (qsizetype i = 0; i < large.size(); ++i)
        large[i] = char(i % 251);
    const QString path = write(QStringLiteral("large"), large);
    struct Case {
        const char* name;
        qint64 limit;
        QByteArray read;
    };
    const Case cases[] = {
        {"limit past the size", large.size() + 1, large},
        {"limit at the size", large.size(), large},
        {"limit one byte short", large.size() - 1, large.chopped(1)},
        {"small limit", 5, large.left(5)},
        {"no bytes", 0, QByteArray()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(host::ReadRegularFile(path, c.limit), c.read);
    }
}

TEST_F(RegularFileReading, FollowsALinkToARegularFile) {
    const QString target = write(QStringLiteral("target"), "route,headsign\n");
    const QString link = folder.filePath(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(target, link));
    EXPECT_EQ(host::ReadRegularFile(link, 100), QByteArray("route,headsign\n"));
    const std::unique_ptr<QFile> opened = host::OpenRegularFile(link);
    EXPECT_TRUE(opened->isOpen());
    EXPECT_EQ(opened->size(), 15);
    EXPECT_EQ(opened->readAll(), QByteArray("route,headsign\n"));
}
