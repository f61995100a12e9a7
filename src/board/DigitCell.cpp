#include "board/DigitCell.h"

#include <QMouseEvent>
#include <QPainter>

#include "board/DigitText.h"
#include "desktop/DigitSettingsDialog.h"
#include "host/Fonts.h"

namespace {

// Pixel sizes at 15 twips per pixel.
struct SizeClass {
    int digitWidth;
    int height;
    qreal pointSize;
};

const SizeClass& SizeClassOf(qint16 digitSize) {
    static const SizeClass classes[] = {{13, 20, 18}, {17, 26, 24}, {19, 29, 27}, {11, 15, 14}};
    return classes[digitSize >= 0 && digitSize <= 3 ? digitSize : 0];
}

QString FaceName(qint16 digitStyle) {
    switch (digitStyle) {
        case 1:
            return QStringLiteral("R_IrozaV");
        case 2:
            return QStringLiteral("Z_OvereR");
        default:
            return QStringLiteral("R_OvizeR");
    }
}

}  // namespace

DigitTextStyle DigitTextStyle::ForVersion(const host::OsVersion& version) {
    if (version.platformId == host::OsVersion::Windows95Family || version.majorVersion == 4)
        return {1, false};
    return {0, true};
}

DigitCell::DigitCell(QWidget* parent) : DigitCell(DigitCellLayout{}, parent) {}

DigitCell::DigitCell(const DigitCellLayout& layout, QWidget* parent)
    : QWidget(parent), m_textStyle(DigitTextStyle::ForVersion(host::GetOsVersion())) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_baseForeColor = layout.BaseForeColor.value_or(m_baseForeColor);
    m_litColor = layout.litColor.value_or(m_litColor);
    m_fillZero = layout.FillZero.value_or(m_fillZero);
    m_zeroMode = layout.ZeroMode.value_or(m_zeroMode);
    m_shift = layout.Shift.value_or(m_shift);
    m_digitCount = layout.digitCount.value_or(m_digitCount);
    m_digitSize = layout.digitSize.value_or(m_digitSize);
    m_digitStyle = layout.digitStyle.value_or(m_digitStyle);
    m_value = layout.Value.value_or(m_value);
    m_userSet = layout.UserSet.value_or(m_userSet);
    m_backColor = layout.BackColor.value_or(m_backColor);
    // Until its first redraw the cell shows only its background.
    ResizeToSizeClass();
    ClearSurface(size());
}

qint32 DigitCell::showSettingsDialog() {
    qint16 zeroMode = m_zeroMode;
    qint16 shift = m_shift;
    qint16 fillZero = m_fillZero;
    const qint32 result =
        desktop::EditDigitSettings(dialogOwner(), m_digitCount, zeroMode, shift, fillZero);
    m_zeroMode = zeroMode;
    m_shift = shift;
    m_fillZero = fillZero;
    drawDigits();
    return result;
}

BgrColor DigitCell::BaseForeColor() const {
    return m_baseForeColor;
}
void DigitCell::setBaseForeColor(BgrColor value) {
    m_baseForeColor = value;
    drawDigits();
}

BgrColor DigitCell::litColor() const {
    return m_litColor;
}
void DigitCell::setLitColor(BgrColor value) {
    m_litColor = value;
    drawDigits();
}

qint16 DigitCell::FillZero() const {
    return m_fillZero;
}
void DigitCell::setFillZero(qint16 value) {
    m_fillZero = value > m_digitCount ? m_digitCount : value;
}

qint16 DigitCell::ZeroMode() const {
    return m_zeroMode;
}
void DigitCell::setZeroMode(qint16 value) {
    m_zeroMode = value >= 4 ? 0 : value;
}

qint16 DigitCell::Shift() const {
    return m_shift;
}
void DigitCell::setShift(qint16 value) {
    if (value > m_digitCount - 1)
        value = m_digitCount - 1;
    m_shift = value < 0 ? 0 : value;
}

qint16 DigitCell::digitCount() const {
    return m_digitCount;
}
void DigitCell::setDigitCount(qint16 value) {
    m_digitCount = value < 1 || value > 15 ? 4 : value;
    ResizeToSizeClass();
    drawDigits();
}

qint16 DigitCell::digitSize() const {
    return m_digitSize;
}
void DigitCell::setDigitSize(qint16 value) {
    m_digitSize = value < 0 || value > 3 ? 0 : value;
    ResizeToSizeClass();
    drawDigits();
}

qint16 DigitCell::digitStyle() const {
    return m_digitStyle;
}
void DigitCell::setDigitStyle(qint16 value) {
    m_digitStyle = value;
    drawDigits();
}

QVariant DigitCell::Value() const {
    return m_value;
}
void DigitCell::setValue(const QVariant& value) {
    m_value = value;
    // A stop with the same fare as the one before leaves the cell as it is.
    if (!m_pending && m_drawn == Drawing())
        return;
    drawDigits();
}

void DigitCell::resetDigits(bool allEights) {
    const qint16 shift = m_shift;
    const qint16 zeroMode = m_zeroMode;
    const qint16 fillZero = m_fillZero;
    setShift(0);
    setZeroMode(0);
    setFillZero(0);
    setValue(allEights ? QString(qMax<int>(m_digitCount, 0), QLatin1Char('8')) : QString());
    setShift(shift);
    setZeroMode(zeroMode);
    setFillZero(fillZero);
}

bool DigitCell::UserSet() const {
    return m_userSet;
}
void DigitCell::setUserSet(bool value) {
    m_userSet = value;
}

BgrColor DigitCell::BackColor() const {
    return m_backColor;
}
void DigitCell::setBackColor(BgrColor value) {
    m_backColor = value;
    drawDigits();
}

void DigitCell::setScale(int scale) {
    m_scale = scale;
    ResizeToSizeClass();
    drawDigits();
}

const QImage& DigitCell::Surface() const {
    DrawPending();
    return m_surface;
}

void DigitCell::paintEvent(QPaintEvent*) {
    DrawPending();
    QPainter painter(this);
    painter.drawImage(0, 0, m_surface);
}

// A size from outside keeps what is drawn; the new area shows the background. A drawing asked
// for at this very size waits for the paint: Qt delivers the resizes of hidden cells when the
// board is shown, and drawing then would draw every cell before the window is even mapped.
void DigitCell::resizeEvent(QResizeEvent*) {
    if (m_pending && m_pending->size == size())
        return;
    DrawPending();
    if (m_surface.size() == size())
        return;
    const QImage drawn = m_surface;
    ClearSurface(size());
    if (m_surface.isNull() || drawn.isNull())
        return;
    QPainter painter(&m_surface);
    painter.drawImage(0, 0, drawn);
}

// Presses stay with the cell, so the board never starts a drag from one.
void DigitCell::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void DigitCell::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

void DigitCell::ResizeToSizeClass() {
    const SizeClass& sizeClass = SizeClassOf(m_digitSize);
    resize(sizeClass.digitWidth * qMax<int>(m_digitCount, 0) * m_scale, sizeClass.height * m_scale);
}

void DigitCell::ClearSurface(QSize size) const {
    if (m_surface.size() != size) {
        m_surface = QImage(size, QImage::Format_ARGB32_Premultiplied);
        m_fit.reset();
    }
    m_surface.fill(toQColor(m_backColor));
}

const DigitCell::FaceFit& DigitCell::CurrentFit() const {
    const qint16 sizeClassIndex = m_digitSize >= 0 && m_digitSize <= 3 ? m_digitSize : 0;
    if (m_fit && m_fit->style == m_digitStyle && m_fit->sizeClass == sizeClassIndex &&
        m_fit->digitCount == m_digitCount && m_fit->scale == m_scale &&
        m_fit->size == m_surface.size())
        return *m_fit;

    FaceFit fit;
    fit.style = m_digitStyle;
    fit.sizeClass = sizeClassIndex;
    fit.digitCount = m_digitCount;
    fit.scale = m_scale;
    fit.size = m_surface.size();
    fit.font = host::MakeFont(host::InstalledFace(FaceName(m_digitStyle)),
                              SizeClassOf(m_digitSize).pointSize * m_scale, m_textStyle.bold);
    fit.font.setStyleStrategy(QFont::NoSubpixelAntialias);
    // The digits are drawn by glyph index from the face alone: its merged font, and the
    // fallback faces Qt would look up for it, are needed only for a character it lacks.
    QFont faceAlone = fit.font;
    faceAlone.setStyleStrategy(
        QFont::StyleStrategy(QFont::NoSubpixelAntialias | QFont::NoFontMerging));
    fit.rawFont = QRawFont::fromFont(faceAlone);

    const quint32 eight = fit.rawFont.glyphIndexesForString(QStringLiteral("8")).value(0);
    const qreal advance = fit.rawFont.advancesForGlyphIndexes({eight}).value(0).x();
    const QRectF ink = fit.rawFont.boundingRect(eight);
    const qreal digitWidth = qreal(fit.size.width()) / m_digitCount;
    const int height = fit.size.height();
    // The face's own 8 may be wider or taller than a digit position: its advance is scaled
    // to the position (less the extra spacing) and its ink to the height within a margin.
    const qreal glyphWidth = digitWidth - m_textStyle.extraSpacing * m_scale;
    const qreal scaleX = advance > 0 && glyphWidth > 0 ? glyphWidth / advance : 1;
    const int margin = qRound(height * 0.1);
    const qreal scaleY = ink.height() > 0 ? (height - 2 * margin) / ink.height() : 1;
    fit.transform = QTransform(scaleX, 0, 0, scaleY, 0, margin - ink.top() * scaleY);
    fit.slotAdvance = digitWidth / scaleX;

    QList<quint32> glyphs(m_digitCount, eight);
    QList<QPointF> positions;
    positions.reserve(m_digitCount);
    for (int i = 0; i < m_digitCount; ++i)
        positions.append(QPointF(i * fit.slotAdvance, 0));
    fit.unlitEights.setRawFont(fit.rawFont);
    fit.unlitEights.setGlyphIndexes(glyphs);
    fit.unlitEights.setPositions(positions);

    m_fit = std::move(fit);
    return *m_fit;
}

// The text is taken now, with the settings of this moment; the drawing waits until the cell
// is painted or its surface read, so that a run of property changes (start-up sets each
// cell's colours one by one) draws once.
DigitCell::PendingDrawing DigitCell::Drawing() const {
    return {DigitText(m_value, {m_zeroMode, m_shift, m_fillZero, m_digitCount}), size()};
}

void DigitCell::drawDigits() {
    m_pending = Drawing();
    update();
}

void DigitCell::DrawPending() const {
    if (!m_pending)
        return;
    const PendingDrawing pending = std::move(*m_pending);
    m_pending.reset();
    m_drawn = pending;
    const QString& text = pending.text;
    ClearSurface(pending.size);
    if (m_digitCount > 0 && !m_surface.isNull()) {
        const FaceFit& fit = CurrentFit();
        QPainter painter(&m_surface);
        painter.setTransform(fit.transform);
        painter.setPen(toQColor(m_baseForeColor));
        painter.drawGlyphRun(QPointF(), fit.unlitEights);
        painter.setPen(toQColor(m_litColor));
        DrawLitText(painter, fit, text);
    }
}

// Each character stands in its own digit position, over its own unlit 8, right-aligned.
void DigitCell::DrawLitText(QPainter& painter, const FaceFit& fit, const QString& text) const {
    const QList<quint32> glyphs = fit.rawFont.glyphIndexesForString(text);
    const bool oneGlyphEach = glyphs.size() == text.size();
    const int firstSlot = m_digitCount - text.size();
    QList<quint32> indexes;
    QList<QPointF> positions;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char(' '))
            continue;
        const QPointF position((firstSlot + i) * fit.slotAdvance, 0);
        if (oneGlyphEach && glyphs[i] != 0) {
            indexes.append(glyphs[i]);
            positions.append(position);
        } else {
            // A character the digit face lacks comes from a fallback face, in the same place.
            painter.setFont(fit.font);
            painter.drawText(position, QString(text[i]));
        }
    }
    if (indexes.isEmpty())
        return;
    QGlyphRun run;
    run.setRawFont(fit.rawFont);
    run.setGlyphIndexes(indexes);
    run.setPositions(positions);
    painter.drawGlyphRun(QPointF(), run);
}
