/*
 * Turns the bytes of a JSON ticket description into checked drawing elements and the capability
 * values derived from them. Parse reads the ticket-wide values and company names first, because
 * the check of each barcode fills its content with the largest numbers those allow. Elements
 * follow, each read through a Reader that knows its place in the document, so a refusal says where
 * it arose. The first fault throws and ends the parse, so a caller gets either a whole description
 * or none. No state outlives a call.
 */
#include "tickets/TicketPluginReader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <initializer_list>
#include <set>

#include "host/Failure.h"
#include "host/Files.h"
#include "tickets/BarcodeSymbol.h"
#include "tickets/TicketFields.h"

namespace TicketPluginReader {
namespace {

[[noreturn]] void refuse(const QString& where, const QString& why) {
    throw Failure(Failure::InvalidPropertyValue,
                  QStringLiteral("整理券プラグインの内容が不正です: %1: %2").arg(where, why));
}

// One JSON object with the name it is reported under.
class Reader {
  public:
    Reader(const QJsonObject& object, QString where)
        : m_object(object), m_where(std::move(where)) {}

    // Refuses keys outside the list, so a misspelt optional key such as "minsize" is reported
    // instead of silently leaving its default in force.
    void allowOnly(std::initializer_list<const char*> keys) const {
        for (const QString& key : m_object.keys()) {
            bool known = false;
            for (const char* allowed : keys)
                known = known || key == QLatin1String(allowed);
            if (!known)
                refuse(m_where, QStringLiteral("未知のキー \"%1\" です").arg(key.left(32)));
        }
    }

    bool has(const char* key) const { return m_object.contains(QLatin1String(key)); }

    // A fallback also makes the key optional; without one, a missing key is refused in present(),
    // so the dereference below is reached only with a value. The fallback itself is not checked
    // against the range.
    int integer(const char* key, int low, int high, std::optional<int> fallback = {}) const {
        const QJsonValue value = present(key, fallback.has_value());
        if (value.isUndefined())
            return *fallback;
        if (!value.isDouble())
            refuse(field(key), QStringLiteral("数値ではありません"));
        const double number = value.toDouble();
        // The range first: only a number within it may be converted.
        if (!(number >= low && number <= high))
            refuse(field(key),
                   QStringLiteral("%1 は %2 ～ %3 の範囲外です").arg(number).arg(low).arg(high));
        // JSON numbers arrive as doubles: 12.0 passes and becomes 12, while 12.5 is refused rather
        // than cut.
        if (number != std::floor(number))
            refuse(field(key), QStringLiteral("整数ではありません"));
        return static_cast<int>(number);
    }

    // A text that may be left out is then empty.
    QString text(const char* key, qsizetype maxLength, bool optional = false) const {
        const QJsonValue value = present(key, optional);
        if (value.isUndefined())
            return {};
        if (!value.isString())
            refuse(field(key), QStringLiteral("文字列ではありません"));
        const QString result = value.toString();
        if (result.size() > maxLength)
            refuse(field(key), QStringLiteral("%1 文字を超えています").arg(maxLength));
        return result;
    }

    // A missing key means false, but a JSON null is present and not a boolean, so it is refused.
    bool flag(const char* key) const {
        const QJsonValue value = m_object.value(QLatin1String(key));
        if (value.isUndefined())
            return false;
        if (!value.isBool())
            refuse(field(key), QStringLiteral("true か false ではありません"));
        return value.toBool();
    }

    // The position of the value of `key` among `names`.
    int choice(const char* key, std::initializer_list<const char*> names,
               std::optional<int> fallback = {}) const {
        // Settles absence first, since text() would refuse a missing key even when a fallback
        // exists.
        if (present(key, fallback.has_value()).isUndefined())
            return *fallback;
        const QString value = text(key, 32);
        int index = 0;
        // Some callers cast this position to an enum, so their names must stand in the
        // enumerators' order: for "align", "right" is position 2 and becomes TextAlign::Right.
        for (const char* name : names) {
            if (value == QLatin1String(name))
                return index;
            ++index;
        }
        refuse(field(key), QStringLiteral("未知の値 \"%1\" です").arg(value));
    }

    QJsonArray array(const char* key, qsizetype maxCount) const {
        const QJsonValue value = m_object.value(QLatin1String(key));
        // An absent list reads as an empty one; callers that must tell the two apart ask has().
        if (value.isUndefined())
            return {};
        if (!value.isArray())
            refuse(field(key), QStringLiteral("リストではありません"));
        const QJsonArray result = value.toArray();
        if (result.size() > maxCount)
            refuse(field(key), QStringLiteral("%1 個を超えています").arg(maxCount));
        return result;
    }

    QString field(const char* key) const { return m_where + u'.' + QLatin1String(key); }

  private:
    // The value of `key`; undefined only when it may be left out.
    QJsonValue present(const char* key, bool optional) const {
        const QJsonValue value = m_object.value(QLatin1String(key));
        if (value.isUndefined() && !optional)
            refuse(field(key), QStringLiteral("ありません"));
        return value;
    }

    QJsonObject m_object;
    QString m_where;
};

QString pattern(const Reader& reader, const char* key) {
    const QString result = reader.text(key, MaxTextLength);
    // Refusing faults here matters later: Fill hands back a faulty pattern unfilled, so the
    // barcode checks would otherwise measure raw braces.
    if (const std::optional<QString> fault = TicketFields::Fault(result))
        refuse(reader.field(key), *fault);
    return result;
}

QRect box(const Reader& reader) {
    return {reader.integer("x", 0, MaxSize), reader.integer("y", 0, MaxSize),
            reader.integer("width", 1, MaxSize), reader.integer("height", 1, MaxSize)};
}

// Interleaved 2 of 5 holds digits only: a content of digits and number fields.
void checkDigitsOnly(const Reader& reader, const QString& content) {
    // Text fields are refused by name because the trial filling below leaves them empty, where the
    // digit scan would not notice them.
    for (const char* name : {"stop", "date", "time", "company"}) {
        if (TicketFields::Uses(content, QLatin1String(name)))
            refuse(reader.field("content"), QStringLiteral("ITF には数字しか入りません"));
    }
    // Default data puts 0 in the route, ticket and index fields and nothing in the fares:
    // "{route}-{ticket}" fills to "0-0" and the hyphen is refused.
    const QString filled = TicketFields::Fill(content, TicketData{});
    for (const QChar c : filled) {
        if (c < u'0' || c > u'9')
            refuse(reader.field("content"), QStringLiteral("ITF には数字しか入りません"));
    }
    // Catches content that is empty or made of fares alone, such as "{icFare}", which would leave
    // nothing to encode on a cell without that fare.
    if (filled.isEmpty())
        refuse(reader.field("content"), QStringLiteral("空です"));
}

TicketElement element(const QJsonValue& value, const QString& where) {
    if (!value.isObject())
        refuse(where, QStringLiteral("オブジェクトではありません"));
    const Reader reader(value.toObject(), where);
    TicketElement element;
    // Read before allowOnly(), since the permitted keys depend on the type.
    const QString type = reader.text("type", 16);
    if (type == u"text") {
        reader.allowOnly({"type", "x", "y", "width", "height", "text", "size", "bold", "align",
                          "face", "fit", "minSize"});
        element.kind = TicketElementKind::Text;
        element.box = box(reader);
        element.pattern = pattern(reader, "text");
        element.pixelSize = reader.integer("size", 4, 400, 12);
        element.bold = reader.flag("bold");
        element.align =
            static_cast<TextAlign>(reader.choice("align", {"left", "center", "right"}, 0));
        element.face = reader.text("face", 64, true);
        element.fit = static_cast<TextFit>(reader.choice("fit", {"none", "shrink", "wrap"}, 0));
        if (reader.has("minSize") && element.fit != TextFit::Shrink)
            refuse(reader.field("minSize"),
                   QStringLiteral("\"fit\": \"shrink\" のときだけ使えます"));
        // The text's own size is the upper limit, and the default is lowered to it: size 20 gives
        // 8, size 6 gives 6. The size must therefore be read first.
        element.minPixelSize = reader.integer("minSize", 4, element.pixelSize,
                                              std::min(DefaultMinTextSize, element.pixelSize));
    } else if (type == u"frame") {
        reader.allowOnly({"type", "x", "y", "width", "height", "lineWidth"});
        element.kind = TicketElementKind::Frame;
        element.box = box(reader);
        element.lineWidth = reader.integer("lineWidth", 1, 20, 1);
    } else if (type == u"line") {
        reader.allowOnly({"type", "x1", "y1", "x2", "y2", "lineWidth"});
        element.kind = TicketElementKind::Line;
        element.from = {reader.integer("x1", 0, MaxSize), reader.integer("y1", 0, MaxSize)};
        element.to = {reader.integer("x2", 0, MaxSize), reader.integer("y2", 0, MaxSize)};
        element.lineWidth = reader.integer("lineWidth", 1, 20, 1);
    } else if (type == u"barcode") {
        reader.allowOnly({"type", "symbology", "x", "y", "width", "height", "content"});
        element.kind = TicketElementKind::Barcode;
        element.symbology =
            static_cast<Symbology>(reader.choice("symbology", {"code128", "itf", "qr"}));
        element.box = box(reader);
        element.pattern = pattern(reader, "content");
        if (element.symbology == Symbology::Itf)
            checkDigitsOnly(reader, element.pattern);
        if (element.pattern.isEmpty())
            refuse(reader.field("content"), QStringLiteral("空です"));
    } else {
        refuse(where, QStringLiteral("未知の要素 \"%1\" です").arg(type));
    }
    return element;
}

// The widest stop data the ticket is made for: its highest route, ticket and stop numbers,
// a long Japanese stop name, a date of either form, the time and the largest fares.
TicketData widestData(const PluginInfo& info, const QString& company) {
    TicketData data;
    data.stopName = QString(CheckedStopNameLength, u'停');
    data.date = QStringLiteral("12-31-2026");
    data.time = QStringLiteral("23:59:59");
    data.route = info.RouteRangeMax;
    // Parse has already limited the high stop number to 301, so narrowing to 16 bits loses
    // nothing.
    data.ticketNumber = static_cast<qint16>(info.StopRangeHigh);
    data.stopIndex = static_cast<qint16>(info.StopRangeHigh);
    data.company = company;
    // A fare of 32767 doubled at night.
    data.icFare = 65534;
    data.childFare = 32770;
    return data;
}

// A barcode must hold what the ticket puts in it, with every module at least
// MinModulePixels wide. The size is checked with the longest company name; each other name
// only has to be one the symbology can hold, which is checked alone and once a symbology, so
// that many names and barcodes do not make a slow check.
void checkBarcode(const TicketElement& element, const QString& where, const PluginInfo& info,
                  const QStringList& companies, std::set<Symbology>& namesChecked) {
    // Longest by UTF-16 length; the first wins a tie, and with no companies the field is filled
    // with nothing.
    QString longest;
    for (const QString& company : companies)
        longest = company.size() > longest.size() ? company : longest;
    const QString content = TicketFields::Fill(element.pattern, widestData(info, longest));
    // Tested before encoding, so the encoder is not run on overlong content. The filled length
    // counts: twenty "{date}" fields take 120 characters in the file but 200 when filled, and are
    // refused.
    if (content.size() > MaxBarcodeContentLength)
        refuse(where + QStringLiteral(".content"),
               QStringLiteral("埋めると %1 文字になり、%2 文字を超えています")
                   .arg(content.size())
                   .arg(MaxBarcodeContentLength));
    const BarcodeSymbol::Symbol symbol = BarcodeSymbol::Encode(element.symbology, content);
    if (!symbol.ok())
        refuse(where + QStringLiteral(".content"), symbol.error);
    const QSizeF scale = BarcodeSymbol::ScaleIn(element.symbology, symbol.size, element.box);
    if (scale.width() < BarcodeSymbol::MinModulePixels)
        refuse(where + QStringLiteral(".width"),
               QStringLiteral("%1 モジュールの記号に %2 ピクセルでは、1 モジュールが %3 "
                              "ピクセルに満たず読み取れません")
                   .arg(symbol.size.width())
                   .arg(element.symbology == Symbology::Qr
                            ? std::min(element.box.width(), element.box.height())
                            : element.box.width())
                   .arg(BarcodeSymbol::MinModulePixels));
    // The order of the two tests matters: a barcode without a company field returns before the
    // insert, so it does not mark its symbology as checked. The insert reports false when an
    // earlier barcode already did so.
    if (!TicketFields::Uses(element.pattern, QStringLiteral("company")) ||
        !namesChecked.insert(element.symbology).second)
        return;
    // A shorter name may hold characters the symbology cannot encode even though the longest one
    // passed.
    for (const QString& company : companies) {
        const BarcodeSymbol::Symbol name = BarcodeSymbol::Encode(element.symbology, company);
        if (!name.ok())
            refuse(where + QStringLiteral(".content"),
                   QStringLiteral("社名 \"%1\" は %2").arg(company, name.error));
    }
}

bool anyUses(const std::vector<TicketElement>& elements, const char* name) {
    for (const TicketElement& element : elements) {
        // Frames and lines keep an empty pattern, so they never match.
        if (TicketFields::Uses(element.pattern, QLatin1String(name)))
            return true;
    }
    return false;
}

}  // namespace

TicketDescription Parse(const QByteArray& bytes) {
    // ReadBytes asks for up to 65537 bytes, so an oversized file arrives one byte over the limit
    // and is refused here.
    if (bytes.size() > MaxFileBytes)
        refuse(QStringLiteral("ファイル"),
               QStringLiteral("%1 バイトを超えています").arg(MaxFileBytes));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        refuse(QStringLiteral("ファイル"),
               QStringLiteral("JSON ではありません（%1 バイト目: %2）")
                   .arg(QString::number(error.offset), error.errorString()));
    if (!document.isObject())
        refuse(QStringLiteral("ファイル"), QStringLiteral("オブジェクトではありません"));
    const Reader reader(document.object(), QStringLiteral("ticket"));
    reader.allowOnly({"width", "height", "barcodeNumbering", "routeRange", "stopRange", "notes",
                      "companies", "elements"});

    TicketDescription description;
    PluginInfo& info = description.info;
    info.PreviewWidth = reader.integer("width", 1, MaxSize);
    info.PreviewHeight = reader.integer("height", 1, MaxSize);
    info.BarcodeRouteMethod = reader.choice("barcodeNumbering", {"routeAndTrip", "serial"}, 0);
    info.RouteRangeMax = reader.integer("routeRange", 1, 99999, 999);
    const QJsonArray stopRange = reader.array("stopRange", 2);
    // Asks has() because array() gives an empty list for a missing key: a missing range takes the
    // default 1 to 301, while a written "[]" is refused.
    if (reader.has("stopRange")) {
        if (stopRange.size() != 2 || !stopRange[0].isDouble() || !stopRange[1].isDouble())
            refuse(reader.field("stopRange"), QStringLiteral("二つの数値ではありません"));
        // A fraction converts to -1 here, so [1.5, 20] fails the test for a low below 0 and [1,
        // 20.5] fails the order test.
        info.StopRangeLow = stopRange[0].toInt(-1);
        info.StopRangeHigh = stopRange[1].toInt(-1);
        if (info.StopRangeLow < 0 || info.StopRangeLow > info.StopRangeHigh ||
            info.StopRangeHigh > 301)
            refuse(reader.field("stopRange"), QStringLiteral("0 ～ 301 の範囲ではありません"));
    } else {
        info.StopRangeLow = 1;
        info.StopRangeHigh = 301;
    }
    description.notes = reader.text("notes", MaxNotesLength, true);

    const QJsonArray companies = reader.array("companies", MaxCompanies);
    for (const QJsonValue& company : companies) {
        if (!company.isString() || company.toString().isEmpty() || company.toString().size() > 64)
            refuse(reader.field("companies"), QStringLiteral("短い名前のリストではありません"));
        description.companies.append(company.toString());
    }
    info.CompanySwitch = description.companies.isEmpty() ? 0 : 1;

    // Without this, array() would take a missing list for an empty one; the key is required,
    // though a written empty list is accepted.
    if (!reader.has("elements"))
        refuse(reader.field("elements"), QStringLiteral("ありません"));
    const QJsonArray elements = reader.array("elements", MaxElements);
    // Shared by the barcodes of this one parse, so the company names are tried once for each
    // symbology that uses them.
    std::set<Symbology> namesChecked;
    for (qsizetype i = 0; i < elements.size(); ++i) {
        const QString where = QStringLiteral("elements[%1]").arg(i);
        // Checked as soon as it is read, when the route and stop ranges and the companies are
        // complete; moving those reads below this loop would measure barcodes against the wrong
        // data.
        description.elements.push_back(element(elements[i], where));
        if (description.elements.back().kind == TicketElementKind::Barcode)
            checkBarcode(description.elements.back(), where, info, description.companies,
                         namesChecked);
    }

    const std::vector<TicketElement>& drawn = description.elements;
    // Derived from the fields in use, not stated by the file. Barcode contents count like texts,
    // so a "{route}" found only in a barcode still sets CanPrintRoute.
    info.CanPrintDate = anyUses(drawn, "date") ? 1 : 0;
    info.CanPrintTime = anyUses(drawn, "time") ? 1 : 0;
    info.CanPrintRoute = anyUses(drawn, "route") ? 1 : 0;
    info.CanPrintStopName = anyUses(drawn, "stop") ? 1 : 0;
    for (const TicketElement& element : drawn)
        info.BarcodeCount += element.kind == TicketElementKind::Barcode ? 1 : 0;
    info.CanPrintBarcode = info.BarcodeCount > 0 ? 1 : 0;
    return description;
}

QByteArray ReadBytes(const QString& path) {
    // One byte past the limit is enough to know the file is too large.
    return host::ReadRegularFile(host::NativePath(path), MaxFileBytes + 1);
}

// Parses afresh at each call; a caller that wants to skip unchanged bytes must run the two steps
// itself and compare between them.
TicketDescription Load(const QString& path) {
    return Parse(ReadBytes(path));
}

}  // namespace TicketPluginReader
