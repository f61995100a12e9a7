/*
 * Three command-line verbs share one argument parser and one way of opening the speech voice, so
 * their results rest on the same dictionary and user readings. Run parses first, then picks the
 * verb by its name, its operand count and the options it allows; any other combination ends in the
 * usage text. Each verb gets its voice from OpenVoice and gives up with UsageOrAccess when that is
 * null. From there the voice either cuts texts into pieces to print, or supplies the words from
 * which RomajiName builds a stop's name.
 */
#include "faretool/ReadingTool.h"

#include <QFileInfo>
#include <QTextStream>
#include <memory>
#include <optional>

#include "announce/AnnouncementConversion.h"
#include "announce/AnnouncementFileReader.h"
#include "announce/ReadingDictionary.h"
#include "announce/Romaji.h"
#include "announce/RubyNotation.h"
#include "announce/SentenceSplit.h"
#include "faretool/FareTool.h"
#include "host/Failure.h"
#include "sound/SpeechResources.h"
#include "sound/VoiceModules.h"

namespace ReadingTool {
namespace {

const QString Reading = QStringLiteral("reading");
const QString TapeReadings = QStringLiteral("tape-readings");
const QString TapeStart = QStringLiteral("tape-start");
const QString EnglishOption = QStringLiteral("--english");

const QString Usage = QStringLiteral(
    "usage: faretool reading [--voices] [--readings FILE | --folder DIR] TEXT ...\n"
    "       faretool tape-readings [--readings FILE | --folder DIR] ROUTEtp.csv\n"
    "       faretool tape-start --english [--readings FILE | --folder DIR] FARES.csv ROUTEtp.csv\n"
    "The user's readings come from FILE, or from readings.csv in DIR (for tape-readings, the\n"
    "announcement file's own folder when neither is given). tape-start --english names each\n"
    "stop in romaji of its reading.\n");

// What follows the verb: `texts` keeps the operands in their order, and each verb gives them its
// own meaning. Once Parse has succeeded, at most one of `readingsFile` and `folder` is non-empty.
struct Arguments {
    QStringList texts;
    QString readingsFile;
    QString folder;
    bool voices = false;
    bool english = false;
};

std::optional<Arguments> Parse(const QStringList& arguments) {
    Arguments parsed;
    // Starts at 1 because the verb stands at 0. Options may come before, between or after the
    // operands, and a repeated --readings or --folder keeps the last value.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QStringLiteral("--voices")) {
            parsed.voices = true;
        } else if (argument == EnglishOption) {
            parsed.english = true;
        } else if ((argument == QStringLiteral("--readings") ||
                    argument == QStringLiteral("--folder")) &&
                   i + 1 < arguments.size()) {
            (argument == QStringLiteral("--folder") ? parsed.folder : parsed.readingsFile) =
                arguments[++i];
        } else if (argument.startsWith(QStringLiteral("--"))) {
            // Reached by an unknown option, and also by --readings or --folder as the last
            // argument: with no value after it, the branch above does not take it.
            return std::nullopt;
        } else {
            parsed.texts << argument;
        }
    }
    // Tested after the loop, so the two sources exclude each other in whichever order they were
    // given.
    if (!parsed.readingsFile.isEmpty() && !parsed.folder.isEmpty())
        return std::nullopt;
    return parsed;
}

// The speech module's voice as the program opens it, with the program's vocabulary and the
// user's readings; nullptr, said on `err`, when speech is not installed.
std::unique_ptr<SpeechVoice> OpenVoice(const Arguments& arguments, QTextStream& err) {
    const SpeechModuleTable* module = VoiceModules::Speech();
    if (!module) {
        err << "speech is not installed: the speech module cannot be loaded\n";
        return nullptr;
    }
    const QString dictionary = SpeechResources().dictionaryFolder;
    std::unique_ptr<SpeechVoice> voice = module->OpenVoice(dictionary);
    if (!voice) {
        err << "speech is not installed: no UTF-8 MeCab dictionary in " << dictionary << "\n";
        return nullptr;
    }
    const ReadingList user = !arguments.readingsFile.isEmpty()
                                 ? ReadingDictionary::ReadUserFile(arguments.readingsFile)
                                 : ReadingDictionary::ReadUserFolder(arguments.folder);
    // A bad line is reported but does not stop the run; the voice still gets the readings that
    // were accepted.
    for (const QString& line : user.badLines)
        err << ReadingDictionary::UserFileName << ": " << line << "\n";
    voice->SetReadings(user.readings, ReadingDictionary::BusVocabulary());
    return voice;
}

// The pieces on one line; English and Korean sentences apart by a space, as they are written.
QString JoinedText(const std::vector<SpeechPiece>& pieces) {
    QString text;
    for (const SpeechPiece& piece : pieces) {
        // The space goes before the piece, so its own language decides: Japanese then English gets
        // one, English then Japanese does not.
        const bool spaced =
            piece.language == SpeechLanguage::English || piece.language == SpeechLanguage::Korean;
        if (spaced && !text.isEmpty())
            text += u' ';
        text += piece.text;
    }
    return text;
}

int PrintReadings(const Arguments& arguments, QTextStream& out, QTextStream& err) {
    const std::unique_ptr<SpeechVoice> voice = OpenVoice(arguments, err);
    if (!voice)
        return FareTool::UsageOrAccess;
    for (const QString& text : arguments.texts) {
        const std::vector<SpeechPiece> pieces = voice->Pieces(text);
        if (!arguments.voices) {
            out << JoinedText(pieces) << "\n";
            continue;
        }
        // The eSpeak NG voice of each sentence, as the engine selects it.
        const SpeechResources resources;
        // With --voices each piece has its own line, voice and text parted by a tab, so one
        // argument can give several lines.
        for (const SpeechPiece& piece : pieces)
            out << resources.voiceOf(piece.language) << "\t" << piece.text << "\n";
    }
    return FareTool::Success;
}

// Takes the arguments by value because the default folder is filled in below. Run has made sure
// there is exactly one operand.
int PrintTapeReadings(Arguments arguments, QTextStream& out, QTextStream& err) {
    const QString path = arguments.texts.value(0);
    const std::optional<QByteArray> bytes = FareTool::ReadInput(path, err);
    if (!bytes)
        return FareTool::UsageOrAccess;
    // Decoded before the voice is opened, so a malformed file gives BadData even where speech is
    // not installed.
    announce::AnnouncementFile file;
    try {
        file = announce::DecodeAnnouncementFile(*bytes);
    } catch (const Failure& failure) {
        err << path << ": " << failure.description() << "\n";
        return FareTool::BadData;
    }
    // For a bare file name path() is ".", which makes the current directory the readings folder.
    if (arguments.readingsFile.isEmpty() && arguments.folder.isEmpty())
        arguments.folder = QFileInfo(path).path();
    const std::unique_ptr<SpeechVoice> voice = OpenVoice(arguments, err);
    if (!voice)
        return FareTool::UsageOrAccess;
    for (size_t i = 0; i < file.entries.size(); ++i) {
        const QString& text = file.entries[i].Text;
        // Words of the Japanese sentences: the other languages' voices read them as written.
        QStringList unknown;
        // The text is split here only to find unknown words; the reading printed below comes from
        // the whole text. A word that is unknown twice is listed twice.
        for (const SentenceSplit::Sentence& sentence : SentenceSplit::Split(text)) {
            if (sentence.language != SpeechLanguage::Japanese)
                continue;
            for (const SpokenWord& word : voice->Words(sentence.text)) {
                if (!word.known)
                    unknown << word.text;
            }
        }
        // Entries count from 1. The two columns after the reading appear only when they have
        // something to list, so their labels, not their position, tell them apart.
        out << (i + 1) << "\t" << RubyNotation::Plain(text) << "\t"
            << JoinedText(voice->Pieces(text));
        if (!unknown.isEmpty())
            out << "\tunknown: " << unknown.join(QStringLiteral(", "));
        const QStringList refused = RubyNotation::Refused(text);
        if (!refused.isEmpty())
            out << "\tnot kana: " << refused.join(QStringLiteral(", "));
        out << "\n";
    }
    return FareTool::Success;
}

// `name` in romaji by its reading: a space between the dictionary's words, a hyphen before a
// suffix of the name (前, 行き); the dictionary's own suffixes stay part of their word, and so
// do the words on both sides of the ヶ of 桜ヶ丘. A word with romaji of its own (the digits
// of 11丁目, a name the user's readings spell) is written so.
QString RomajiName(const SpeechVoice& voice, const QString& name) {
    // `romaji` is finished output; `kana` gathers readings not yet converted, together with the
    // separators between them.
    QString romaji, kana;
    bool joinNext = false;
    for (const SpokenWord& word : voice.Words(name)) {
        const bool linking = word.text == QStringLiteral("ヶ") || word.text == QStringLiteral("ケ");
        // Both strings are tested because `kana` is empty again after a word with its own romaji,
        // and the next word still needs its separator. The first word never gets one.
        if ((!kana.isEmpty() || !romaji.isEmpty()) && !word.joined && !joinNext && !linking)
            kana += word.suffix ? u'-' : u' ';
        if (word.romaji.isEmpty()) {
            kana += word.reading;
        } else {
            // The waiting kana comes earlier in the name, so it is converted first, with the
            // separator just added at its end. Without the clear it would be written again at the
            // next conversion.
            romaji += Romaji::FromKana(kana) + word.romaji;
            kana.clear();
        }
        // Holds for one word only: in 桜, ヶ, 丘, 前 the first three run together, and 前, if marked as
        // a suffix, gets its hyphen.
        joinNext = linking;
    }
    return romaji + Romaji::FromKana(kana);
}

int WriteEnglishStarterTape(const Arguments& arguments, QTextStream& out, QTextStream& err) {
    const std::unique_ptr<SpeechVoice> voice = OpenVoice(arguments, err);
    if (!voice)
        return FareTool::UsageOrAccess;
    // Borrows the voice by reference, so it must not be called after this function returns.
    const auto english = [&](const QString& name) { return RomajiName(*voice, name); };
    return FareTool::Convert(
        arguments.texts[0], arguments.texts[1],
        [&](const QByteArray& csv) { return announce::ConvertFareCsvToStarterTape(csv, english); },
        out, err);
}

}  // namespace

bool Handles(const QStringList& arguments) {
    const QString verb = arguments.value(0);
    // Plain tape-start is not claimed here; only --english makes it need the speech module.
    return verb == Reading || verb == TapeReadings ||
           (verb == TapeStart && arguments.contains(EnglishOption));
}

int Run(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    const std::optional<Arguments> parsed = Parse(arguments);
    const QString verb = arguments.value(0);
    if (parsed && verb == Reading && !parsed->texts.isEmpty() && !parsed->english)
        return PrintReadings(*parsed, out, err);
    if (parsed && verb == TapeReadings && parsed->texts.size() == 1 && !parsed->voices &&
        !parsed->english)
        return PrintTapeReadings(*parsed, out, err);
    // `english` is not tested again, since Handles accepts this verb only with that option among
    // the arguments.
    if (parsed && verb == TapeStart && parsed->texts.size() == 2 && !parsed->voices)
        return WriteEnglishStarterTape(*parsed, out, err);
    err << Usage;
    return FareTool::UsageOrAccess;
}

}  // namespace ReadingTool
