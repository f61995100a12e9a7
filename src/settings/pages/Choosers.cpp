#include "settings/pages/Choosers.h"

#include <QLineEdit>

#include "host/FileChooser.h"

namespace OptionChoosers {
namespace {

// Pairs of description and pattern, each ended by a NUL, the list by one more.
QString filterText(std::initializer_list<const char16_t*> items) {
    QString text;
    for (const char16_t* item : items) {
        text += QString::fromUtf16(item);
        text += QChar(u'\0');
    }
    return text + QChar(u'\0');
}

}  // namespace

QString GetPathString(QWidget* owner) {
    return ApiLib::Kn3FolderDlg(owner, QStringLiteral("フォルダーを選択してください"));
}

QString ChooseSound(QWidget* owner) {
    return ApiLib::Kn3FileDlg(owner, 0,
                              filterText({u"Waveサウンド(*.wav)", u"*.wav", u"MP3サウンド(*.mp3)",
                                          u"*.mp3", u"MIDIシーケンス(*.mid)", u"*.mid"}),
                              QString(), QStringLiteral("サウンドの選択"));
}

QString ChoosePanelImage(QWidget* owner) {
    return ApiLib::Kn3FileDlg(owner, 0,
                              filterText({u"ビットマップ(*.bmp)", u"*.bmp", u"GIF画像(*.gif)",
                                          u"*.gif", u"JPEG画像(*.jpg)", u"*.jpg"}),
                              QString(), QStringLiteral("パネル画像の選択"));
}

void ChooseInto(QLineEdit& box, QString (*chooser)(QWidget*)) {
    const QString path = chooser(box.window());
    if (!path.isEmpty())
        box.setText(path);
}

}  // namespace OptionChoosers
