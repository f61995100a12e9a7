/*
 * Shows three sliders for rate, pitch and volume, and lets the user hear them before deciding. The
 * dialog knows no engine: it emits the slider values as a signal, and AdjustSpeech connects that
 * to the engine's sample. The engine's settings are replaced only after the dialog has been
 * accepted.
 */
#include "sound/SpeechAdjustDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "host/Modal.h"
#include "sound/JapaneseSpeechEngine.h"

SpeechAdjustDialog::SpeechAdjustDialog(const SpeechSettings& settings, const QString& title,
                                       QWidget* owner)
    : QDialog(owner) {
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    m_rate = addSlider(*form, QStringLiteral("速さ"), QStringLiteral("rate"),
                       SpeechSettings::RateMinimum, SpeechSettings::RateMaximum, settings.rate);
    m_pitch = addSlider(*form, QStringLiteral("高さ"), QStringLiteral("pitch"),
                        SpeechSettings::PitchMinimum, SpeechSettings::PitchMaximum, settings.pitch);
    m_volume =
        addSlider(*form, QStringLiteral("音量"), QStringLiteral("volume"),
                  SpeechSettings::VolumeMinimum, SpeechSettings::VolumeMaximum, settings.volume);

    auto* buttons = new QDialogButtonBox(this);
    // The action role triggers neither accepted nor rejected, so the dialog stays open and samples
    // can be repeated.
    QPushButton* sample = buttons->addButton(QStringLiteral("試聴"), QDialogButtonBox::ActionRole);
    sample->setObjectName(QStringLiteral("sample"));
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);

    // Inside the constructor the parameter hides the method of the same name; this-> picks the
    // method, which reads the sliders at the moment of the click.
    connect(sample, &QPushButton::clicked, this,
            [this] { emit sampleRequested(this->settings()); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QSlider* SpeechAdjustDialog::addSlider(QFormLayout& form, const QString& caption,
                                       const QString& name, int minimum, int maximum, int value) {
    auto* slider = new QSlider(Qt::Horizontal, this);
    slider->setObjectName(name);
    // The range goes before the value, because a slider clamps its value to the range it has. With
    // Qt's default of 0 to 99, a value of 150 set first would end up as 99.
    slider->setRange(minimum, maximum);
    slider->setValue(value);
    slider->setMinimumWidth(200);
    form.addRow(new QLabel(caption, this), slider);
    return slider;
}

SpeechSettings SpeechAdjustDialog::settings() const {
    return SpeechSettings{m_rate->value(), m_pitch->value(), m_volume->value()};
}

void AdjustSpeech(JapaneseSpeechEngine& engine, QWidget* owner, const QString& title) {
    SpeechAdjustDialog dialog(engine.Settings(), title, owner);
    // The lambda holds the engine by reference; the connection ends with the dialog, which is
    // local to this call.
    QObject::connect(&dialog, &SpeechAdjustDialog::sampleRequested,
                     [&engine](const SpeechSettings& settings) { engine.SpeakSample(settings); });
    if (host::runDialog(dialog) != QDialog::Accepted)
        return;
    engine.SetSettings(dialog.settings());
}
