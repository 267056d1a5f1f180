/*
 * Builds the settings form, fills it from a COscParams and converts the fields back into one after
 * OK. The constructor notes the sampling rate the dialog opened with and fills the form before it
 * connects checkFmax(), which from then on checks each change of the upper frequency against that
 * rate. accept() closes the dialog only when validate() passes; takeBack() converts without
 * checking, so it belongs after an accepted dialog. fill() and takeBack() mirror each other, so a
 * changed list order or offset must be changed in both.
 */
#include "osc/COscParamDlg.h"

#include "MessageBox.h"
#include "osc/CaptureEngine.h"
#include "osc/OscParamRules.h"
#include "platform/audio/DefaultBackend.h"
#include "resources/osc/OscDialogTexts.h"
#include "resources/osc/OscIds.h"
#include "resources/osc/OscTexts.h"
#include "toolkit/TextFormat.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QHBoxLayout>
#include <QRadioButton>

namespace {

namespace text = osc_text;
namespace limit = osc_limit;

QString fromUtf8(const char *s)
{
    return QString::fromUtf8(s);
}

QString gText(double value)
{
    return QString::fromStdString(formatC(osc_text::kPlain, value));
}

// The field's integer, or nothing after the range message.
bool readInteger(QLineEdit *field, const limit::Range *range, int &out)
{
    bool ok = false;
    // toInt() clears ok for an empty field, for other text and for a number too large for an int,
    // so such input fails even where range is null.
    out = field->text().trimmed().toInt(&ok);
    // Both limits are allowed values; a null range accepts every integer.
    if (ok && (!range || (out >= range->low && out <= range->high)))
        return true;
    orux::messageBox(range ? fromUtf8(text::kIntegerBetween).arg(range->low).arg(range->high)
                           : fromUtf8(text::kInteger),
                     orux::MessageIcon::Warning);
    field->setFocus();
    field->selectAll();
    return false;
}

// A labelled control in row of grid, named by its number.
template <typename Control>
Control *addControl(QGridLayout &grid, int row, const char *label, int id)
{
    // Made without a parent: the grid is already the dialog's layout, so addWidget() hands the
    // control and its label to the dialog.
    auto *control = new Control;
    control->setObjectName(QString::number(id));
    grid.addWidget(new QLabel(fromUtf8(label)), row, 0);
    grid.addWidget(control, row, 1);
    return control;
}

} // namespace

COscParamDlg::COscParamDlg(const COscParams &params, QWidget *parent)
    : orux::BaseDialog(osc_id::kParamDialog, parent), m_openedRate(params.Sr)
{
    setWindowTitle(fromUtf8(text::kParamCaption));
    auto *grid = new QGridLayout(this);
    int row = 0;
    m_device = addList(*grid, row++, text::kInputDevice, osc_id::kInputDevice);
    // fill() selects entry DeviceID + 1, so the list has to begin with the entry for the default
    // input (-1).
    for (const std::string &name : osc::CaptureEngine::inputDeviceList(orux::audio::defaultBackend()))
        m_device->addItem(QString::fromStdString(name));
    m_skip = addNumber(*grid, row++, text::kSkip, osc_id::kSkip);
    m_rate = addNumber(*grid, row++, text::kRate, osc_id::kRate);
    m_channels = addNumber(*grid, row++, text::kChannels, osc_id::kChannels);
    m_bps = addNumber(*grid, row++, text::kBpsLabel, osc_id::kBps);
    m_lfft = addList(*grid, row++, text::kLfftLabel, osc_id::kLfft);
    for (int i = 0; i < text::kLfftEntries; ++i)
        m_lfft->addItem(QString::number(1 << (text::kLfftFirstPower + i)));
    m_window = addList(*grid, row++, text::kWindowLabel, osc_id::kWindow);
    for (const char *name : text::kWindows)
        m_window->addItem(fromUtf8(name));
    m_floor = addNumber(*grid, row++, text::kFloor, osc_id::kFloor);
    m_range = addNumber(*grid, row++, text::kRange, osc_id::kRange);
    m_fmin = addNumber(*grid, row++, text::kFmin, osc_id::kFmin);
    // Shown only: takeBack() does not write Fmin, so the caller's value stays.
    m_fmin->setEnabled(false);
    m_fmax = addNumber(*grid, row++, text::kFmax, osc_id::kFmax);
    m_xScale = addRadios(*grid, row++, text::kXScale, osc_id::kXScaleFirst, text::kXScales, 3);
    m_peak = addRadios(*grid, row++, text::kPeak, osc_id::kPeakFirst, text::kPeaks, 4);
    m_wavMax = addList(*grid, row++, text::kWavMax, osc_id::kWavMax);
    // Halving per entry gives 100, 50, 25; takeBack() repeats the same shift on the entry's index.
    for (int i = 0; i < text::kWavMaxEntries; ++i)
        m_wavMax->addItem(QString::number(100 >> i));
    m_rmsMin = addNumber(*grid, row++, text::kRmsMin, osc_id::kRmsMin);

    auto *ok = new QPushButton(fromUtf8(text::kOkButton));
    auto *cancel = new QPushButton(fromUtf8(text::kCancelButton));
    auto *defaults = new QPushButton(fromUtf8(text::kDefaultButton));
    ok->setObjectName(QString::number(osc_id::kOk));
    cancel->setObjectName(QString::number(osc_id::kCancel));
    defaults->setObjectName(QString::number(osc_id::kDefault));
    ok->setDefault(true);
    grid->addWidget(ok, 0, 2);
    grid->addWidget(cancel, 1, 2);
    grid->addWidget(defaults, 2, 2);
    // OK goes through the overridden accept() and so through validate(); Cancel leaves without any
    // check.
    connect(ok, &QPushButton::clicked, this, &COscParamDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Changes the fields only; the defaults reach the settings through OK and takeBack() like
    // typed values.
    connect(defaults, &QPushButton::clicked, this, [this] { fill(COscParams()); });

    // Filled before checkFmax() is connected, so the stored upper frequency appears as it is and
    // is checked only once its text changes.
    fill(params);
    connect(m_fmax, &QLineEdit::textChanged, this, &COscParamDlg::checkFmax);
}

QLineEdit *COscParamDlg::addNumber(QGridLayout &grid, int row, const char *label, int id)
{
    return addControl<QLineEdit>(grid, row, label, id);
}

QComboBox *COscParamDlg::addList(QGridLayout &grid, int row, const char *label, int id)
{
    return addControl<QComboBox>(grid, row, label, id);
}

QButtonGroup *COscParamDlg::addRadios(QGridLayout &grid, int row, const char *label, int firstId,
                                      const char *const *texts, int count)
{
    auto *group = new QButtonGroup(this);
    auto *box = new QHBoxLayout;
    for (int i = 0; i < count; ++i) {
        auto *radio = new QRadioButton(fromUtf8(texts[i]));
        radio->setObjectName(QString::number(firstId + i));
        // The group's id is the setting's value, counted from 0, while the object name counts from
        // firstId; fill() and takeBack() use the group's id.
        group->addButton(radio, i);
        box->addWidget(radio);
    }
    grid.addWidget(new QLabel(fromUtf8(label)), row, 0);
    grid.addLayout(box, row, 1);
    return group;
}

void COscParamDlg::fill(const COscParams &p)
{
    // Entry 0 stands for device -1, so device 2 is entry 3.
    m_device->setCurrentIndex(p.DeviceID + 1);
    // The field counts the blocks left out after the analysed one: 1 block per buffer shows as 0
    // and 4 as 3.
    m_skip->setText(QString::number(p.Pictures - 1));
    m_rate->setText(QString::number(p.Sr));
    m_channels->setText(QString::number(p.Nch));
    m_bps->setText(QString::number(p.Bps));
    // Finds the largest power of two not above Lfft: 4096 gives 12, and 5000 would give 12 too.
    // The list begins at kLfftFirstPower, which is subtracted for the index.
    int power = 0;
    while ((1 << (power + 1)) <= p.Lfft)
        ++power;
    m_lfft->setCurrentIndex(power - text::kLfftFirstPower);
    m_window->setCurrentIndex(p.Iwin);
    m_floor->setText(QString::number(p.Fl));
    m_range->setText(QString::number(p.Ra));
    m_fmin->setText(gText(p.Fmin));
    // takeBack() reads this number and not the field, and at the first fill no signal is connected
    // yet that would set it.
    m_fmaxValue = p.Fmax;
    m_fmax->setText(gText(p.Fmax));
    // button() returns null for a value without a button; the group then keeps its present choice.
    if (QAbstractButton *b = m_xScale->button(p.FftXScale))
        b->setChecked(true);
    if (QAbstractButton *b = m_peak->button(p.FftPeakHold))
        b->setChecked(true);
    // Stops at the first entry not above Pmax, or at the last one: 50 passes 100 and stops at
    // entry 1, and 60 would land there too.
    int entry = 0;
    while (entry + 1 < text::kWavMaxEntries && (100 >> entry) > p.Pmax)
        ++entry;
    m_wavMax->setCurrentIndex(entry);
    m_rmsMin->setText(gText(p.Rmin));
}

// Runs at every change of the text, typed or set. Writing a corrected value calls it again from
// within setText(); that nested call reads the new text and ends the chain once checkedFmax()
// returns the number unchanged. An empty field counts as 0.
void COscParamDlg::checkFmax()
{
    const double typed = m_fmax->text().trimmed().toDouble();
    m_fmaxValue = osc::checkedFmax(typed, m_openedRate);
    if (m_fmaxValue != typed)
        m_fmax->setText(gText(m_fmaxValue));
}

// The tests stop at the first bad field, so one message appears and that field gets the focus. The
// parsed value is dropped, since takeBack() parses again. The floor may be any integer, and the
// upper frequency is left to checkFmax().
bool COscParamDlg::validate()
{
    int value = 0;
    if (!readInteger(m_skip, &limit::kSkip, value) || !readInteger(m_rate, &limit::kRate, value) ||
        !readInteger(m_channels, &limit::kChannels, value) || !readInteger(m_bps, &limit::kBps, value) ||
        !readInteger(m_floor, nullptr, value) || !readInteger(m_range, &limit::kRange, value))
        return false;
    bool ok = false;
    const double rms = m_rmsMin->text().trimmed().toDouble(&ok);
    if (ok && rms >= limit::kRmsMin.low && rms <= limit::kRmsMin.high)
        return true;
    orux::messageBox(fromUtf8(text::kNumberBetween).arg(limit::kRmsMin.low).arg(limit::kRmsMin.high),
                     orux::MessageIcon::Warning);
    m_rmsMin->setFocus();
    m_rmsMin->selectAll();
    return false;
}

void COscParamDlg::accept()
{
    if (validate())
        QDialog::accept();
}

void COscParamDlg::takeBack(COscParams &p) const
{
    p.DeviceID = m_device->currentIndex() - 1;
    p.Pictures = m_skip->text().trimmed().toInt() + 1;
    p.Sr = m_rate->text().trimmed().toInt();
    p.Nch = m_channels->text().trimmed().toInt();
    p.Bps = m_bps->text().trimmed().toInt();
    // Reverses the index from fill(): the entry's position plus the first power is the exponent,
    // so exponent 12 gives 4096.
    p.Lfft = 1 << (m_lfft->currentIndex() + text::kLfftFirstPower);
    p.Iwin = m_window->currentIndex();
    p.Fl = m_floor->text().trimmed().toInt();
    p.Ra = m_range->text().trimmed().toInt();
    p.Fmax = static_cast<float>(m_fmaxValue);
    p.FftXScale = m_xScale->checkedId();
    p.FftPeakHold = m_peak->checkedId();
    p.Pmax = 100 >> m_wavMax->currentIndex();
    p.Rmin = m_rmsMin->text().trimmed().toDouble();
}
