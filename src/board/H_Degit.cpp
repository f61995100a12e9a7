#include "board/H_Degit.h"

#include <QMouseEvent>
#include <QPainter>

#include "board/DegitText.h"
#include "desktop/DigitSettingsDialog.h"
#include "host/Fonts.h"

namespace {

// Pixel sizes at 15 twips per pixel.
struct SizeClass {
    int digitWidth;
    int height;
    qreal pointSize;
};

const SizeClass& SizeClassOf(qint16 degitSize) {
    static const SizeClass classes[] = {{13, 20, 18}, {17, 26, 24}, {19, 29, 27}, {11, 15, 14}};
    return classes[degitSize >= 0 && degitSize <= 3 ? degitSize : 0];
}

QString FaceName(qint16 degitStyle) {
    switch (degitStyle) {
        case 1:
            return QStringLiteral("R_IrozaV");
        case 2:
            return QStringLiteral("Z_OvereR");
        default:
            return QStringLiteral("R_OvizeR");
    }
}

}  // namespace

DegitTextStyle DegitTextStyle::ForVersion(const ApiLib::OsVersion& version) {
    if (version.platformId == ApiLib::OsVersion::Windows95Family || version.majorVersion == 4)
        return {1, false};
    return {0, true};
}

H_Degit::H_Degit(QWidget* parent) : H_Degit(DegitLayout{}, parent) {}

H_Degit::H_Degit(const DegitLayout& layout, QWidget* parent)
    : QWidget(parent), m_textStyle(DegitTextStyle::ForVersion(ApiLib::GetOsVersion())) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_BaseForeColor = layout.BaseForeColor.value_or(m_BaseForeColor);
    m_DegitForeColor = layout.DegitForeColor.value_or(m_DegitForeColor);
    m_FillZero = layout.FillZero.value_or(m_FillZero);
    m_ZeroMode = layout.ZeroMode.value_or(m_ZeroMode);
    m_Shift = layout.Shift.value_or(m_Shift);
    m_Keta = layout.Keta.value_or(m_Keta);
    m_DegitSize = layout.DegitSize.value_or(m_DegitSize);
    m_DegitStyle = layout.DegitStyle.value_or(m_DegitStyle);
    m_Value = layout.Value.value_or(m_Value);
    m_UserSet = layout.UserSet.value_or(m_UserSet);
    m_BackColor = layout.BackColor.value_or(m_BackColor);
    // Until its first redraw the cell shows only its background.
    ResizeToSizeClass();
    ClearSurface(size());
}

qint32 H_Degit::ShowSetDlg() {
    qint16 zeroMode = m_ZeroMode;
    qint16 shift = m_Shift;
    qint16 fillZero = m_FillZero;
    const qint32 result = ApiLib::Call_dlg100(hwnd(), m_Keta, zeroMode, shift, fillZero);
    m_ZeroMode = zeroMode;
    m_Shift = shift;
    m_FillZero = fillZero;
    DrawDegit();
    return result;
}

BgrColor H_Degit::BaseForeColor() const {
    return m_BaseForeColor;
}
void H_Degit::setBaseForeColor(BgrColor value) {
    m_BaseForeColor = value;
    DrawDegit();
}

BgrColor H_Degit::DegitForeColor() const {
    return m_DegitForeColor;
}
void H_Degit::setDegitForeColor(BgrColor value) {
    m_DegitForeColor = value;
    DrawDegit();
}

qint16 H_Degit::FillZero() const {
    return m_FillZero;
}
void H_Degit::setFillZero(qint16 value) {
    m_FillZero = value > m_Keta ? m_Keta : value;
}

qint16 H_Degit::ZeroMode() const {
    return m_ZeroMode;
}
void H_Degit::setZeroMode(qint16 value) {
    m_ZeroMode = value >= 4 ? 0 : value;
}

qint16 H_Degit::Shift() const {
    return m_Shift;
}
void H_Degit::setShift(qint16 value) {
    if (value > m_Keta - 1)
        value = m_Keta - 1;
    m_Shift = value < 0 ? 0 : value;
}

qint16 H_Degit::Keta() const {
    return m_Keta;
}
void H_Degit::setKeta(qint16 value) {
    m_Keta = value < 1 || value > 15 ? 4 : value;
    ResizeToSizeClass();
    DrawDegit();
}

qint16 H_Degit::DegitSize() const {
    return m_DegitSize;
}
void H_Degit::setDegitSize(qint16 value) {
    m_DegitSize = value < 0 || value > 3 ? 0 : value;
    ResizeToSizeClass();
    DrawDegit();
}

qint16 H_Degit::DegitStyle() const {
    return m_DegitStyle;
}
void H_Degit::setDegitStyle(qint16 value) {
    m_DegitStyle = value;
    DrawDegit();
}

QVariant H_Degit::Value() const {
    return m_Value;
}
void H_Degit::setValue(const QVariant& value) {
    m_Value = value;
    // A stop with the same fare as the one before leaves the cell as it is.
    if (!m_pending && m_drawn == Drawing())
        return;
    DrawDegit();
}

void H_Degit::ResetDegit(bool nMode) {
    const qint16 shift = m_Shift;
    const qint16 zeroMode = m_ZeroMode;
    const qint16 fillZero = m_FillZero;
    setShift(0);
    setZeroMode(0);
    setFillZero(0);
    setValue(nMode ? QString(qMax<int>(m_Keta, 0), QLatin1Char('8')) : QString());
    setShift(shift);
    setZeroMode(zeroMode);
    setFillZero(fillZero);
}

bool H_Degit::UserSet() const {
    return m_UserSet;
}
void H_Degit::setUserSet(bool value) {
    m_UserSet = value;
}

BgrColor H_Degit::BackColor() const {
    return m_BackColor;
}
void H_Degit::setBackColor(BgrColor value) {
    m_BackColor = value;
    DrawDegit();
}

void H_Degit::setScale(int scale) {
    m_scale = scale;
    ResizeToSizeClass();
    DrawDegit();
}

const QImage& H_Degit::Surface() const {
    DrawPending();
    return m_surface;
}

void H_Degit::paintEvent(QPaintEvent*) {
    DrawPending();
    QPainter painter(this);
    painter.drawImage(0, 0, m_surface);
}

// A size from outside keeps what is drawn; the new area shows the background. A drawing asked
// for at this very size waits for the paint: Qt delivers the resizes of hidden cells when the
// board is shown, and drawing then would draw every cell before the window is even mapped.
void H_Degit::resizeEvent(QResizeEvent*) {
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
void H_Degit::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void H_Degit::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton)
        emit DblClick();
}

void H_Degit::ResizeToSizeClass() {
    const SizeClass& sizeClass = SizeClassOf(m_DegitSize);
    resize(sizeClass.digitWidth * qMax<int>(m_Keta, 0) * m_scale, sizeClass.height * m_scale);
}

void H_Degit::ClearSurface(QSize size) const {
    if (m_surface.size() != size) {
        m_surface = QImage(size, QImage::Format_ARGB32_Premultiplied);
        m_fit.reset();
    }
    m_surface.fill(toQColor(m_BackColor));
}

const H_Degit::FaceFit& H_Degit::CurrentFit() const {
    const qint16 sizeClassIndex = m_DegitSize >= 0 && m_DegitSize <= 3 ? m_DegitSize : 0;
    if (m_fit && m_fit->style == m_DegitStyle && m_fit->sizeClass == sizeClassIndex &&
        m_fit->keta == m_Keta && m_fit->scale == m_scale && m_fit->size == m_surface.size())
        return *m_fit;

    FaceFit fit;
    fit.style = m_DegitStyle;
    fit.sizeClass = sizeClassIndex;
    fit.keta = m_Keta;
    fit.scale = m_scale;
    fit.size = m_surface.size();
    fit.font = host::MakeFont(host::InstalledFace(FaceName(m_DegitStyle)),
                              SizeClassOf(m_DegitSize).pointSize * m_scale, m_textStyle.bold);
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
    const qreal digitWidth = qreal(fit.size.width()) / m_Keta;
    const int height = fit.size.height();
    // The face's own 8 may be wider or taller than a digit position: its advance is scaled
    // to the position (less the extra spacing) and its ink to the height within a margin.
    const qreal glyphWidth = digitWidth - m_textStyle.extraSpacing * m_scale;
    const qreal scaleX = advance > 0 && glyphWidth > 0 ? glyphWidth / advance : 1;
    const int margin = qRound(height * 0.1);
    const qreal scaleY = ink.height() > 0 ? (height - 2 * margin) / ink.height() : 1;
    fit.transform = QTransform(scaleX, 0, 0, scaleY, 0, margin - ink.top() * scaleY);
    fit.slotAdvance = digitWidth / scaleX;

    QList<quint32> glyphs(m_Keta, eight);
    QList<QPointF> positions;
    positions.reserve(m_Keta);
    for (int i = 0; i < m_Keta; ++i)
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
H_Degit::PendingDrawing H_Degit::Drawing() const {
    return {DegitText(m_Value, {m_ZeroMode, m_Shift, m_FillZero, m_Keta}), size()};
}

void H_Degit::DrawDegit() {
    m_pending = Drawing();
    update();
}

void H_Degit::DrawPending() const {
    if (!m_pending)
        return;
    const PendingDrawing pending = std::move(*m_pending);
    m_pending.reset();
    m_drawn = pending;
    const QString& text = pending.text;
    ClearSurface(pending.size);
    if (m_Keta > 0 && !m_surface.isNull()) {
        const FaceFit& fit = CurrentFit();
        QPainter painter(&m_surface);
        painter.setTransform(fit.transform);
        painter.setPen(toQColor(m_BaseForeColor));
        painter.drawGlyphRun(QPointF(), fit.unlitEights);
        painter.setPen(toQColor(m_DegitForeColor));
        DrawLitText(painter, fit, text);
    }
}

// Each character stands in its own digit position, over its own unlit 8, right-aligned.
void H_Degit::DrawLitText(QPainter& painter, const FaceFit& fit, const QString& text) const {
    const QList<quint32> glyphs = fit.rawFont.glyphIndexesForString(text);
    const bool oneGlyphEach = glyphs.size() == text.size();
    const int firstSlot = m_Keta - text.size();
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
