/*
 * Creates the form's widgets, names each control by its number and returns pointers to them in a
 * SigtoneControls. The widgets start without a parent and become descendants of the form when the
 * layouts holding them are installed. Selecting stored values, connecting signals and filling the
 * device list are left to the form.
 */
#include "sigtone/SigtoneControls.h"

#include "resources/sigtone/SigtoneIds.h"
#include "resources/sigtone/SigtoneLists.h"
#include "resources/sigtone/SigtoneTexts.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace sigtone {

namespace {

namespace id = sigtone_id;
namespace text = sigtone_text;

template <typename Control>
Control *named(Control *control, int number)
{
    control->setObjectName(QString::number(number));
    return control;
}

// caption in front of control, in row of grid.
void addRow(QGridLayout &grid, int row, const char *caption, QWidget *control)
{
    auto *label = new QLabel(QString::fromUtf8(caption));
    // With a buddy, an & in the caption makes a shortcut that moves the focus to the control.
    label->setBuddy(control);
    grid.addWidget(label, row, 0);
    grid.addWidget(control, row, 1);
}

QComboBox *comboOf(int number)
{
    auto *combo = named(new QComboBox, number);
    // The device names are added later, so the box has to widen with its entries.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return combo;
}

QRadioButton *loneRadio(const char *caption, int number)
{
    auto *button = named(new QRadioButton(QString::fromUtf8(caption)), number);
    // Peak and Rms may both be clear (Sinus, Pulse); the form sets them.
    button->setAutoExclusive(false);
    return button;
}

QPushButton *pushButtonOf(const char *caption, int number)
{
    auto *button = named(new QPushButton(QString::fromUtf8(caption)), number);
    // Return on a focused button presses it, as in a dialog.
    button->setAutoDefault(true);
    return button;
}

} // namespace

SigtoneControls buildSigtoneControls(QWidget &form)
{
    SigtoneControls c;
    c.device = comboOf(id::kDevice);
    c.sampleRate = comboOf(id::kSampleRate);
    for (const int rate : sigtone_list::kSampleRates)
        c.sampleRate->addItem(QString::number(rate));
    c.mode = comboOf(id::kMode);
    for (const char *mode : text::kModes)
        c.mode->addItem(QString::fromUtf8(mode));
    c.blockLength = comboOf(id::kBlockLength);
    // Entry i stands for the shortest block times 2^i, the same shift as in
    // SigtoneSettings::blockBytes(), so the list index can be stored as BlockLength: entry 3 is 8
    // times the shortest.
    for (int i = 0; i < sigtone_list::kBlockLengths; ++i)
        c.blockLength->addItem(QString::number(sigtone_list::kShortestBlock << i));

    auto *lists = new QGridLayout;
    addRow(*lists, 0, text::kDeviceLabel, c.device);
    addRow(*lists, 1, text::kSampleRateLabel, c.sampleRate);
    addRow(*lists, 2, text::kModeLabel, c.mode);
    addRow(*lists, 3, text::kBlockLengthLabel, c.blockLength);
    c.freq = named(new QLineEdit, id::kFreq);
    addRow(*lists, 4, text::kFreqLabel, c.freq);

    auto *signalBox = new QGroupBox(QString::fromUtf8(text::kSignalGroup));
    auto *signalColumn = new QVBoxLayout(signalBox);
    // The group is no widget and no layout adopts it, so it gets the form as its owner here.
    c.signal = new QButtonGroup(&form);
    for (std::size_t i = 0; i < c.signalButtons.size(); ++i) {
        // The object names need the four signal control numbers to be consecutive from kSinus on.
        // The group id i is what idClicked later delivers, and the form casts it to ToneSignal, so
        // kSignals must follow the order of that enum.
        c.signalButtons[i] = named(new QRadioButton(QString::fromUtf8(text::kSignals[i])), id::kSinus + static_cast<int>(i));
        c.signal->addButton(c.signalButtons[i], static_cast<int>(i));
        signalColumn->addWidget(c.signalButtons[i]);
    }

    auto *levelBox = new QGroupBox(QString::fromUtf8(text::kLevelGroup));
    auto *levelGrid = new QGridLayout(levelBox);
    c.level = named(new QLineEdit, id::kLevel);
    addRow(*levelGrid, 0, text::kLevelLabel, c.level);
    c.peak = loneRadio(text::kPeak, id::kPeak);
    c.rms = loneRadio(text::kRms, id::kRms);
    auto *reference = new QHBoxLayout;
    reference->addWidget(c.peak);
    reference->addWidget(c.rms);
    levelGrid->addLayout(reference, 1, 1);

    auto *choices = new QHBoxLayout;
    choices->addWidget(signalBox);
    choices->addWidget(levelBox);

    c.start = pushButtonOf(text::kStart, id::kStart);
    // The form is not a dialog, so this flag does not catch Return pressed in another control;
    // CSigtoneFormView::keyPressEvent() clicks START for that.
    c.start->setDefault(true);
    c.stop = pushButtonOf(text::kStop, id::kStop);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(c.start);
    buttons->addWidget(c.stop);

    auto *column = new QVBoxLayout(&form);
    column->addLayout(lists);
    column->addLayout(choices);
    column->addLayout(buttons);
    return c;
}

} // namespace sigtone
