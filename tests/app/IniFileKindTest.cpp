#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>
#include <QDir>
#include <QFileInfo>
#include <cstring>

#include "IniFiles.h"
#include "NotRegularFiles.h"

using options::EncodeIniImage;

namespace {

const QString LoadRefused = QStringLiteral(
    "エラー Code:75\r\n内容:パス名またはファイル名が無効です。\r\nモジュール:mdlIniIo.LoadIni()");
const QString SaveRefused =
    QStringLiteral("エラー Code:75\r\n内容:パス名またはファイル名が無効です。");
const char Folder[] = "フォルダです";
const char NotAFile[] = "通常のファイルではありません";
const char Loop[] = "シンボリックリンクが循環しています";

// Loop: a link back to the settings file, which is a link to it.
enum class Kind { Folder, Fifo, Socket, Device, Loop };

struct KindCase {
    const char* name;
    Kind kind;
    bool throughLink;    // the settings file is a link to the thing
    const char* reason;  // the boxes' details give it
};

void PrintTo(const KindCase& c, std::ostream* os) {
    *os << c.name;
}

// The type bits of what lies at `path`, the link itself when it is one.
mode_t typeAt(const QString& path) {
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

class IniFileKind : public IniProgram, public ::testing::WithParamInterface<KindCase> {
  protected:
    void TearDown() override {
        if (m_socket >= 0)
            ::close(m_socket);
        IniProgram::TearDown();
    }

    // Puts the thing of the case at `path`; false when this system does not let the test.
    bool make(Kind kind, const QString& path) {
        const QByteArray name = QFile::encodeName(path);
        switch (kind) {
            case Kind::Folder:
                return QDir().mkpath(path);
            case Kind::Fifo:
                return ::mkfifo(name.constData(), 0600) == 0;
            case Kind::Device:
                return ::mknod(name.constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
            case Kind::Loop:
                return QFile::link(app::IniPath(), path);
            case Kind::Socket: {
                m_socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
                sockaddr_un address{};
                address.sun_family = AF_UNIX;
                if (m_socket < 0 || size_t(name.size()) >= sizeof address.sun_path)
                    return false;
                std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
                return ::bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
            }
        }
        return false;
    }

    // Makes the case's thing at the settings file's place; returns where the thing is.
    QString makeCase() {
        const QString ini = app::IniPath();
        const QString thing =
            GetParam().throughLink ? folder.filePath(QStringLiteral("thing")) : ini;
        if (!make(GetParam().kind, thing))
            return {};
        if (GetParam().throughLink && !QFile::link(thing, ini))
            return {};
        return thing;
    }

    // The settings file and the reason of the case, as the boxes give them.
    static QString details() {
        return host::FileFailureDetails(app::IniPath(), QString::fromUtf8(GetParam().reason));
    }

  private:
    int m_socket = -1;
};

}  // namespace

// Only a regular file is read: anything else is refused with code 75 at once, without
// waiting for a writer, and the start goes on.
TEST_P(IniFileKind, IsNotReadAndTheLoadSaysSo) {
    const QString thing = makeCase();
    if (thing.isEmpty())
        GTEST_SKIP() << "this system does not let the test make " << GetParam().name;
    const FifoRelease release(thing);
    Restart();
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(modal.messages[0].text, LoadRefused);
    EXPECT_EQ(modal.messages[0].details, details());
}

// Nothing is put in place of anything that is not a regular file, and the save says so.
TEST_P(IniFileKind, IsNotReplacedAndTheSaveSaysSo) {
    const QString thing = makeCase();
    if (thing.isEmpty())
        GTEST_SKIP() << "this system does not let the test make " << GetParam().name;
    const mode_t iniType = typeAt(app::IniPath());
    const mode_t thingType = typeAt(thing);
    modal.messages.clear();
    app::SaveIni(ProgramWindows::parts());
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(modal.messages[0].text, SaveRefused);
    EXPECT_EQ(modal.messages[0].details, details());
    EXPECT_EQ(typeAt(app::IniPath()), iniType);
    EXPECT_EQ(typeAt(thing), thingType);
    EXPECT_EQ(QFileInfo(app::IniPath()).symLinkTarget(),
              GetParam().throughLink ? thing : QString());
}

INSTANTIATE_TEST_SUITE_P(Kinds, IniFileKind,
                         ::testing::Values(KindCase{"Folder", Kind::Folder, false, Folder},
                                           KindCase{"Fifo", Kind::Fifo, false, NotAFile},
                                           KindCase{"Socket", Kind::Socket, false, NotAFile},
                                           KindCase{"Device", Kind::Device, false, NotAFile},
                                           KindCase{"LinkToFolder", Kind::Folder, true, Folder},
                                           KindCase{"LinkToFifo", Kind::Fifo, true, NotAFile},
                                           KindCase{"LinkToDevice", Kind::Device, true, NotAFile},
                                           KindCase{"LinkLoop", Kind::Loop, true, Loop}),
                         [](const ::testing::TestParamInfo<KindCase>& info) {
                             return std::string(info.param.name);
                         });

namespace {

class IniFileLink : public IniProgram {};

}  // namespace

// A link to a regular file is read through, and the save replaces its target, keeping the link.
TEST_F(IniFileLink, IsFollowedAndStaysALink) {
    const QString target = folder.filePath(QStringLiteral("elsewhere.in4"));
    ASSERT_TRUE(QFile::link(target, app::IniPath()));
    {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(EncodeIniImage(StoredImage()));
    }
    Restart();
    EXPECT_TRUE(modal.messages.empty());
    EXPECT_EQ(options().FareDataFolder, QStringLiteral("運賃資料"));

    options().FareDataFolder = QStringLiteral("新しい");
    app::SaveIni(ProgramWindows::parts());
    EXPECT_TRUE(modal.messages.empty());
    EXPECT_EQ(typeAt(app::IniPath()), mode_t(S_IFLNK));
    EXPECT_EQ(QFileInfo(app::IniPath()).symLinkTarget(), target);
    EXPECT_EQ(typeAt(target), mode_t(S_IFREG));
    Restart();
    EXPECT_EQ(options().FareDataFolder, QStringLiteral("新しい"));
}
