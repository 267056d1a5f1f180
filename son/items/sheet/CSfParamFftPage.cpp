/*
 * Shows one set of analysis settings as editable controls and reads them back, with m_values as
 * the copy between the two. showValues writes that copy into the controls, and takeValues collects
 * them again, keeping the old value where nothing is selected. The display controls are built for
 * the FFT tab alone, and a null m_method is the sign of their absence. check looks at the texts
 * themselves, so it does not depend on takeValues having run.
 */
#include "CSfParamFftPage.h"

#include "SheetFields.h"
#include "resources/son/SheetIds.h"
#include "resources/son/SheetTexts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <iterator>

namespace {

using namespace son_sheet_text;
namespace id = son_sheet_id;

// One radio button to build. The id here numbers the widget; the id within the button group is
// separate and comes from the position in the list.
struct RadioSpec {
    int id;
    const char *text;
    bool enabled;
};

// A row of exclusive radio buttons numbered 0, 1, ... in the group.
QButtonGroup *addRadios(QWidget *owner, QHBoxLayout *row, std::initializer_list<RadioSpec> radios)
{
    auto *group = new QButtonGroup(owner);
    int index = 0;
    for (const RadioSpec &entry : radios) {
        auto *radio = numbered(new QRadioButton(QString::fromUtf8(entry.text), owner), entry.id);
        radio->setEnabled(entry.enabled);
        // The explicit id makes checkedId and idClicked deliver the setting's own value; without
        // it Qt would hand out negative ids, which selectedRadio takes for "none checked".
        group->addButton(radio, index++);
        row->addWidget(radio);
    }
    return group;
}

// Checks the radio of index, or none when there is no such radio.
void selectRadio(QButtonGroup *group, int index)
{
    if (QAbstractButton *radio = group->button(index)) {
        radio->setChecked(true);
        return;
    }
    // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted while all
    // are cleared and restored afterwards.
    group->setExclusive(false);
    for (QAbstractButton *radio : group->buttons())
        radio->setChecked(false);
    group->setExclusive(true);
}

// The checked radio's index, or current when none is checked.
std::int32_t selectedRadio(const QButtonGroup *group, std::int32_t current)
{
    // checkedId is -1 when no radio is checked. A stored value without a radio, say 7, therefore
    // survives being shown and read back.
    const int checked = group->checkedId();
    return checked >= 0 ? checked : current;
}

// A labelled control in row, column of grid; the label is its buddy.
template <typename Control>
Control *addLabelled(QWidget *owner, QGridLayout *grid, int row, int column, const char *label, int controlId)
{
    auto *control = numbered(new Control(owner), controlId);
    auto *caption = new QLabel(QString::fromUtf8(label), owner);
    caption->setBuddy(control);
    grid->addWidget(caption, row, column);
    grid->addWidget(control, row, column + 1);
    return control;
}

} // namespace

CSfParamFftPage::CSfParamFftPage(int templateId, const SfFftPageValues &values, QWidget *parent)
    : QWidget(parent), m_values(values)
{
    setObjectName(QString::number(templateId));
    auto *column = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    column->addLayout(grid);
    buildSpectralControls(grid);
    if (templateId == id::kFftPage)
        buildDisplayControls(column);
    else {
        // The sonagram's floor, lowest frequency and hop are shown but fixed.
        m_floor->setEnabled(false);
        // Disabled edits still hold their texts, so takeValues and check read them like the
        // others.
        m_fmin->setEnabled(false);
        m_shift->setEnabled(false);
    }
    column->addStretch();
    // Comes after all controls exist, because showValues fills them without testing the spectral
    // ones for null.
    showValues();
}

void CSfParamFftPage::buildSpectralControls(QGridLayout *grid)
{
    m_lfft = addLabelled<QComboBox>(this, grid, 0, 0, kLfft, id::kLfft);
    // Items are added in rising powers without gaps; lfftChosen relies on this to turn an item's
    // index back into a length.
    for (int power = id::kLfftFirstPower; power <= id::kLfftLastPower; ++power)
        m_lfft->addItem(sheetIntegerText(std::int32_t{1} << power));
    m_window = addLabelled<QComboBox>(this, grid, 0, 2, kWindow, id::kWindow);
    for (const char *name : kWindows)
        m_window->addItem(QString::fromUtf8(name));
    m_lwdw = addLabelled<QLineEdit>(this, grid, 1, 0, kLwdw, id::kLwdw);
    m_shift = addLabelled<QLineEdit>(this, grid, 1, 2, kShift, id::kShift);
    m_floor = addLabelled<QLineEdit>(this, grid, 2, 0, kFloor, id::kFloor);
    m_range = addLabelled<QLineEdit>(this, grid, 2, 2, kRange, id::kRange);
    m_fmin = addLabelled<QLineEdit>(this, grid, 3, 0, kFmin, id::kFmin);
    m_fmax = addLabelled<QLineEdit>(this, grid, 3, 2, kFmax, id::kFmax);

    // activated: only the user's choices, not the page's own selections.
    connect(m_lfft, &QComboBox::activated, this, &CSfParamFftPage::lfftChosen);
    // Range and Fmax are copied as soon as their edits are left, because choosing an FFT length
    // refills every edit from m_values and would otherwise discard what was typed.
    connect(m_range, &QLineEdit::editingFinished, this,
            [this] { m_values.Range = sheetInteger(m_range->text()); });
    connect(m_fmax, &QLineEdit::editingFinished, this,
            [this] { m_values.Fmax = static_cast<float>(sheetNumber(m_fmax->text())); });
}

void CSfParamFftPage::buildDisplayControls(QVBoxLayout *column)
{
    auto *axes = new QGroupBox(this);
    auto *axisRows = new QVBoxLayout(axes);
    auto *levelRow = new QHBoxLayout;
    m_levelAuto = numbered(new QCheckBox(QString::fromUtf8(kAuto), axes), id::kLevelAuto);
    levelRow->addWidget(m_levelAuto);
    m_levelScale = addRadios(axes, levelRow, {{id::kLevelLin, kLin, true}, {id::kLevelLog, kLog, true}});
    levelRow->addStretch();
    auto *frequencyRow = new QHBoxLayout;
    m_frequencyAuto = numbered(new QCheckBox(QString::fromUtf8(kAuto), axes), id::kFrequencyAuto);
    frequencyRow->addWidget(m_frequencyAuto);
    // The disabled radios cannot be clicked, but selectRadio can still check them: a stored scale
    // of 2 shows Bark as checked, and takeValues returns 2 again.
    m_frequencyScale = addRadios(axes, frequencyRow,
                                 {{id::kFrequencyLin, kLin, true},
                                  {id::kFrequencyLog, kLog, false},
                                  {id::kFrequencyBark, kBark, false}});
    frequencyRow->addStretch();
    axisRows->addLayout(levelRow);
    axisRows->addLayout(frequencyRow);
    column->addWidget(axes);

    auto *method = new QGroupBox(this);
    auto *methodRow = new QHBoxLayout(method);
    m_method = addRadios(method, methodRow,
                         {{id::kMethodStandard, kStandard, true},
                          {id::kMethodCepSmooth, kCepSmooth, true},
                          {id::kMethodMasking, kMasking, false}});
    m_cepFreq = numbered(new QLineEdit(method), id::kCepFreq);
    methodRow->addWidget(m_cepFreq);
    methodRow->addWidget(new QLabel(QString::fromUtf8(kHertz), method));
    column->addWidget(method);

    // idClicked reports clicks only, so the setChecked calls made by showValues do not run
    // methodClicked.
    connect(m_method, &QButtonGroup::idClicked, this, &CSfParamFftPage::methodClicked);
    connect(m_cepFreq, &QLineEdit::editingFinished, this, &CSfParamFftPage::takeCutOff);
}

void CSfParamFftPage::showValues()
{
    // findText gives -1 for a length that is not in the list, such as 1000. The box then shows no
    // selection, and takeValues leaves Lfft as it was.
    m_lfft->setCurrentIndex(m_lfft->findText(sheetIntegerText(m_values.Lfft)));
    m_window->setCurrentIndex(m_values.IWin >= 0 && m_values.IWin < m_window->count() ? m_values.IWin : -1);
    m_lwdw->setText(sheetIntegerText(m_values.Lwdw));
    m_shift->setText(sheetIntegerText(m_values.Shift));
    m_floor->setText(sheetIntegerText(m_values.Floor));
    m_range->setText(sheetIntegerText(m_values.Range));
    m_fmin->setText(sheetRealText(kFloatFormat, m_values.Fmin));
    m_fmax->setText(sheetRealText(kFloatFormat, m_values.Fmax));
    // On the SON tab the pointers used below are null.
    if (!m_method)
        return;
    m_levelAuto->setChecked(m_values.levelAuto != 0);
    selectRadio(m_levelScale, m_values.levelScale);
    m_frequencyAuto->setChecked(m_values.frequencyAuto != 0);
    selectRadio(m_frequencyScale, m_values.frequencyScale);
    selectRadio(m_method, m_values.Method);
    // Follows the method radios but depends on m_values.Method, not on which of them is checked.
    showCutOff();
}

void CSfParamFftPage::showCutOff()
{
    const bool cepSmooth = m_values.Method == 1;
    m_cepFreq->setText(cepSmooth ? sheetRealText(kFloatFormat, m_values.CepFreq) : QString());
    // The read-only state is more than display: takeCutOff uses it to tell whether the edit holds
    // a real cut-off.
    m_cepFreq->setReadOnly(!cepSmooth);
}

void CSfParamFftPage::lfftChosen(int index)
{
    // The index counts from the first offered power, so index 0 is the shortest length and index 3
    // is eight times that.
    const std::int32_t length = std::int32_t{1} << (index + son_sheet_id::kLfftFirstPower);
    // Window and hop follow the length, which keeps the window from exceeding the FFT and makes
    // successive frames adjoin without overlap.
    m_values.Lfft = m_values.Lwdw = m_values.Shift = length;
    showValues();
}

void CSfParamFftPage::methodClicked(int method)
{
    if (method == 0) {
        // Must run before the edit is cleared and locked. With 500 typed, a click on method 0
        // saves 500 and empties the edit, and a click on method 1 brings 500 back. A second click
        // on method 0 finds the edit read-only and changes nothing.
        takeCutOff();
        m_cepFreq->clear();
        m_cepFreq->setReadOnly(true);
    } else if (method == 1) {
        m_cepFreq->setText(sheetRealText(kFloatFormat, m_values.CepFreq));
        m_cepFreq->setReadOnly(false);
    }
}

void CSfParamFftPage::takeCutOff()
{
    // The emptied edit of "Standard" holds no cut-off; reading it would
    // lose the one the user set.
    if (!m_cepFreq->isReadOnly())
        m_values.CepFreq = sheetNumber(m_cepFreq->text());
}

// The reference returned is to the page's own record, so it is valid only while the page lives,
// and its contents change with later edits.
const SfFftPageValues &CSfParamFftPage::takeValues()
{
    if (m_lfft->currentIndex() >= 0)
        m_values.Lfft = sheetInteger(m_lfft->currentText());
    if (m_window->currentIndex() >= 0)
        m_values.IWin = m_window->currentIndex();
    m_values.Lwdw = sheetInteger(m_lwdw->text());
    m_values.Shift = sheetInteger(m_shift->text());
    m_values.Floor = sheetInteger(m_floor->text());
    m_values.Range = sheetInteger(m_range->text());
    m_values.Fmin = static_cast<float>(sheetNumber(m_fmin->text()));
    m_values.Fmax = static_cast<float>(sheetNumber(m_fmax->text()));
    // Without the display controls, the axis, method and cut-off values go back exactly as they
    // were given to the constructor.
    if (m_method) {
        m_values.levelAuto = m_levelAuto->isChecked() ? 1 : 0;
        m_values.levelScale = selectedRadio(m_levelScale, m_values.levelScale);
        m_values.frequencyAuto = m_frequencyAuto->isChecked() ? 1 : 0;
        m_values.frequencyScale = selectedRadio(m_frequencyScale, m_values.frequencyScale);
        m_values.Method = selectedRadio(m_method, m_values.Method);
        takeCutOff();
    }
    return m_values;
}

std::optional<SheetProblem> CSfParamFftPage::check() const
{
    // The negated comparison makes equal limits fail, as 500 and 500 do, and NaN as well. Where
    // Fmin is fixed, the focus goes to Fmax, the one limit the user can change there.
    if (!(sheetNumber(m_fmax->text()) > sheetNumber(m_fmin->text())))
        return SheetProblem{QString::fromUtf8(kFminNotBelowFmax), focusFor(m_fmin, m_fmax)};
    if (sheetInteger(m_range->text()) <= 0)
        return SheetProblem{QString::fromUtf8(kRangeNotPositive), m_range};
    // Where the hop is fixed, the FFT length gets the focus, since choosing a length also sets the
    // hop to a positive number.
    if (sheetInteger(m_shift->text()) <= 0)
        return SheetProblem{QString::fromUtf8(kShiftNotPositive), focusFor(m_shift, m_lfft)};
    return std::nullopt;
}

QWidget *CSfParamFftPage::focusFor(QLineEdit *edit, QWidget *instead) const
{
    // A fixed edit cannot take the focus; the control that mends its value can.
    return edit->isEnabled() ? edit : instead;
}
