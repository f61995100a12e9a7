#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "host/Failure.h"
#include "host/Files.h"

namespace {

// Root may read and write any file: while this lives, the process acts as an ordinary user,
// so that permissions refuse it as they refuse the operator.
class OrdinaryUser {
  public:
    static constexpr uid_t Id = 65534;

    OrdinaryUser() {
        if (::geteuid() != 0)
            return;
        m_dropped = ::setegid(Id) == 0 && ::seteuid(Id) == 0;
        m_failed = !m_dropped;
    }
    ~OrdinaryUser() {
        if (m_dropped && ::seteuid(0) == 0)
            (void)::setegid(0);
    }
    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;

    bool failed() const { return m_failed; }

  private:
    bool m_dropped = false;
    bool m_failed = false;
};

// How an operation on a file ended: code 0 when it did not fail; the reason a FileFailure
// gives, else none.
struct Outcome {
    int code = 0;
    QString reason;
    bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& outcome, std::ostream* os) {
    *os << outcome.code << " \"" << outcome.reason.toStdString() << '"';
}

Outcome outcomeOf(const std::function<void()>& operation) {
    try {
        operation();
        return {};
    } catch (const host::FileFailure& failure) {
        return {failure.code(), failure.reason()};
    } catch (const Failure& failure) {
        return {failure.code(), {}};
    }
}

// A folder of the ordinary user's own; each case makes its thing there as that user.
class FileRefusal : public ::testing::Test {
  protected:
    void SetUp() override {
        if (::geteuid() == 0) {
            ASSERT_EQ(::chown(QFile::encodeName(folder.path()).constData(), OrdinaryUser::Id,
                              OrdinaryUser::Id),
                      0);
        }
    }

    QString path(const QString& name) const { return folder.filePath(name); }

    // A regular file at "file" with `permissions`.
    void makeFile(mode_t permissions) {
        QFile file(path(u"file"_qs));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("bytes");
        file.close();
        ASSERT_EQ(::chmod(QFile::encodeName(file.fileName()).constData(), permissions), 0);
    }

    QTemporaryDir folder;
};

const QString Loop = u"シンボリックリンクが循環しています"_qs;

}  // namespace

// What keeps a file from being read is named in the failure, with the code the program has
// always shown.
TEST_F(FileRefusal, AReadSaysWhyTheFileIsRefused) {
    struct Case {
        const char* name;
        std::function<void()> make;
        Outcome outcome;
    };
    const QString file = path(u"file"_qs);
    const Case cases[] = {
        {"nothing", [] {}, {Failure::FileNotFound, {}}},
        {"a link to nothing",
         [&] { QFile::link(path(u"gone"_qs), file); },
         {Failure::FileNotFound, {}}},
        {"a link to itself", [&] { QFile::link(file, file); }, {Failure::PathFileAccess, Loop}},
        {"a loop of two links",
         [&] {
             QFile::link(path(u"other"_qs), file);
             QFile::link(file, path(u"other"_qs));
         },
         {Failure::PathFileAccess, Loop}},
        {"a folder", [&] { QDir().mkpath(file); }, {Failure::PathFileAccess, u"フォルダです"_qs}},
        {"a FIFO",
         [&] { ::mkfifo(QFile::encodeName(file).constData(), 0644); },
         {Failure::PathFileAccess, u"通常のファイルではありません"_qs}},
        {"a file that may not be read",
         [&] { makeFile(0200); },
         {Failure::PathFileAccess, u"読み取りが許可されていません"_qs}},
        {"a file that may be read", [&] { makeFile(0444); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            const OrdinaryUser user;
            if (user.failed())
                GTEST_SKIP() << "root here cannot act as an ordinary user";
            c.make();
            EXPECT_EQ(outcomeOf([&] { host::ReadRegularFile(file, 100); }), c.outcome);
        }
        QFile::remove(path(u"other"_qs));
        if (!QFile::remove(file))
            QDir(file).removeRecursively();
    }
}

// A save is refused before it writes, for the reason it would fail: a loop of links (which it
// would replace by a plain file), a folder that is not there or a file or folder that may not
// be written.
TEST_F(FileRefusal, AWriteIsRefusedBeforeItStartsAndSaysWhy) {
    struct Case {
        const char* name;
        std::function<void()> make;
        QString target;  // where the save writes, under the folder
        Outcome outcome;
    };
    const QString NoFolder = u"保存先のフォルダがありません"_qs;
    const Case cases[] = {
        {"nothing yet", [] {}, u"file"_qs, {}},
        {"a file", [&] { makeFile(0644); }, u"file"_qs, {}},
        {"a link to a file yet to be made",
         [&] { QFile::link(path(u"later"_qs), path(u"file"_qs)); },
         u"file"_qs,
         {}},
        {"no folder", [] {}, u"gone/file"_qs, {Failure::PathNotFound, NoFolder}},
        {"a link into no folder",
         [&] { QFile::link(path(u"gone/later"_qs), path(u"file"_qs)); },
         u"file"_qs,
         {Failure::PathNotFound, NoFolder}},
        {"a loop of links",
         [&] { QFile::link(path(u"file"_qs), path(u"file"_qs)); },
         u"file"_qs,
         {Failure::PathFileAccess, Loop}},
        {"a folder",
         [&] { QDir().mkpath(path(u"file"_qs)); },
         u"file"_qs,
         {Failure::PathFileAccess, u"フォルダです"_qs}},
        {"a file that may not be written",
         [&] { makeFile(0444); },
         u"file"_qs,
         {Failure::PathFileAccess, u"書き込みが許可されていません"_qs}},
        {"a folder that may not be written",
         [&] {
             QDir().mkpath(path(u"locked"_qs));
             ::chmod(QFile::encodeName(path(u"locked"_qs)).constData(), 0555);
         },
         u"locked/file"_qs,
         {Failure::PathFileAccess, u"フォルダへの書き込みが許可されていません"_qs}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            const OrdinaryUser user;
            if (user.failed())
                GTEST_SKIP() << "root here cannot act as an ordinary user";
            c.make();
            EXPECT_EQ(outcomeOf([&] { host::RequireWritableFile(path(c.target)); }), c.outcome);
        }
        if (!QFile::remove(path(u"file"_qs)))
            QDir(path(u"file"_qs)).removeRecursively();
        QDir(path(u"locked"_qs)).removeRecursively();
    }
}
