/*
 * Builds the play-options form from a PlayOptionsValues and reads it back when the user confirms.
 * The constructor copies the incoming values into m_values and fills the widgets from them.
 * accept() works on a second copy and stores it only after both number fields pass readField(), so
 * values() returns the incoming values until an OK succeeds. playDeviceNames() stands apart from
 * the class: it asks the audio backend for entries that fit the constructor's device list.
 */
#include "CSfPlayOptionsDialog.h"

#include "MessageBox.h"
#include "platform/audio/DefaultBackend.h"
#include "resources/son/PlayOptionsTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

using namespace son_play_options;

namespace {

// A list showing entries with entry index selected (none when out of range).
QComboBox *makeList(QWidget *owner, int id, const std::vector<QString> &entries, int index)
{
    auto *list = new QComboBox(owner);
    list->setObjectName(QString::number(id));
    for (const QString &entry : entries)
        list->addItem(entry);
    // Qt selects the first entry by itself when a list is filled, so the -1 has to be set
    // explicitly to show that the stored setting matches no entry.
    list->setCurrentIndex(index >= 0 && index < list->count() ? index : -1);
    return list;
}

// Both ends are included, so entry i reads 2^(first + i): from first = 12 the texts are "4096",
// "8192" and so on. last may be at most 30, or the shifted value no longer fits a positive 32-bit
// number.
std::vector<QString> powersOfTwo(int first, int last)
{
    std::vector<QString> texts;
    for (int power = first; power <= last; ++power)
        texts.push_back(QString::number(std::int32_t{1} << power));
    return texts;
}

// Both ends are included and entry i reads first + i, the relation that the index arithmetic in
// PlayOptionsValues.cpp reverses.
std::vector<QString> counts(int first, int last)
{
    std::vector<QString> texts;
    for (int count = first; count <= last; ++count)
        texts.push_back(QString::number(count));
    return texts;
}

// An edit that takes digits only.
QLineEdit *makeNumberField(QWidget *owner, int id, std::int32_t value)
{
    auto *field = new QLineEdit(QString::number(value), owner);
    field->setObjectName(QString::number(id));
    // The pattern keeps out signs and letters but lets through an empty text and any number of
    // digits, so readField() still has to check the content.
    field->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), field));
    return field;
}

QCheckBox *makeCheck(QWidget *owner, int id, const char *text, bool checked)
{
    auto *check = new QCheckBox(QString::fromUtf8(text), owner);
    check->setObjectName(QString::number(id));
    check->setChecked(checked);
    return check;
}

} // namespace

std::vector<QString> playDeviceNames()
{
    using namespace orux::audio;
    AudioBackend &backend = defaultBackend();
    const std::vector<AudioDeviceInfo> devices = backend.devices(AudioDirection::Output);
    // The placeholder takes index 0, the place of the default device, so the list is never empty.
    if (devices.empty())
        return {QString::fromUtf8(kNoDevice)};
    // Without a device marked as default the server plays on its first one.
    AudioDeviceInfo preferred = devices.front();
    backend.deviceInfo(AudioDirection::Output, kDefaultDevice, preferred);
    // The default device comes first and appears again at its own place: devices A and B with B as
    // default give B, A, B. Entry k is therefore device k - 1, which the conversion to DeviceID
    // relies on.
    std::vector<QString> names{QString::fromStdString(preferred.name)};
    for (const AudioDeviceInfo &device : devices)
        names.push_back(QString::fromStdString(device.name));
    return names;
}

CSfPlayOptionsDialog::CSfPlayOptionsDialog(const PlayOptionsValues &values, const std::vector<QString> &deviceNames,
                                           QWidget *parent)
    : QDialog(parent), m_values(values)
{
    setObjectName(QString::number(kTemplate));
    setWindowTitle(QString::fromUtf8(kCaption));
    auto *column = new QVBoxLayout(this);

    auto *devices = new QGroupBox(QString::fromUtf8(kDevicesLabel), this);
    auto *deviceRow = new QVBoxLayout(devices);
    // A stored device may be gone by now: device 3 asks for index 4, but two devices make only
    // three entries, so nothing is selected and accept() reads back -1.
    m_devices = makeList(devices, kDevices, deviceNames, values.deviceIndex);
    deviceRow->addWidget(m_devices);
    column->addWidget(devices);

    auto *form = new QFormLayout;
    m_blockLength = makeList(this, kBlockLength, powersOfTwo(kFirstBlockLengthPower, kLastBlockLengthPower),
                             values.blockLengthIndex);
    m_blockCount = makeList(this, kBlockCount, counts(kFewestBlocks, kMostBlocks), values.blockCountIndex);
    m_refresh = makeNumberField(this, kRefresh, values.refresh);
    m_ratio = makeNumberField(this, kRatio, values.ratio);
    // Disabling the field makes readField() skip it, so a stored ratio outside the limits is kept
    // and cannot block OK.
    m_ratio->setEnabled(false);
    form->addRow(QString::fromUtf8(kBlockLengthLabel), m_blockLength);
    form->addRow(QString::fromUtf8(kBlockCountLabel), m_blockCount);
    form->addRow(QString::fromUtf8(kRefreshLabel), m_refresh);
    form->addRow(QString::fromUtf8(kRatioLabel), m_ratio);
    column->addLayout(form);

    m_playWithCursor = makeCheck(this, kPlayWithCursor, kPlayWithCursorText, values.playWithCursor);
    m_convert = makeCheck(this, kConvert, kConvertText, values.convert);
    column->addWidget(m_playWithCursor);
    column->addWidget(m_convert);

    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(QString::fromUtf8(kOk), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QString::fromUtf8(kCancel), QDialogButtonBox::RejectRole);
    column->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &CSfPlayOptionsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CSfPlayOptionsDialog::reject);
}

// Writes value only on success. With limits 1 and 1000, "1500" parses but brings the message
// naming the limits, while an empty text or a number too large for int fails toInt() and brings
// the plain integer message.
bool CSfPlayOptionsDialog::readField(QLineEdit *field, int min, int max, std::int32_t &value)
{
    // A fixed field passes its value through: the user could not mend it.
    if (!field->isEnabled())
        return true;
    bool whole = false;
    const int number = field->text().toInt(&whole);
    if (whole && number >= min && number <= max) {
        value = number;
        return true;
    }
    orux::messageBox(whole ? QString::fromUtf8(kEnterIntegerBetween).arg(min).arg(max)
                           : QString::fromUtf8(kEnterInteger),
                     orux::MessageIcon::Warning);
    field->setFocus();
    // With the whole text selected, the next typing replaces the rejected entry.
    field->selectAll();
    return false;
}

void CSfPlayOptionsDialog::accept()
{
    // The copy takes the field values one by one, so a good refresh followed by a bad ratio leaves
    // m_values as it was. The || stops at the first bad field, so one OK shows at most one
    // message.
    PlayOptionsValues values = m_values;
    if (!readField(m_refresh, kRefreshMin, kRefreshMax, values.refresh) ||
        !readField(m_ratio, kRatioMin, kRatioMax, values.ratio))
        return;
    values.deviceIndex = m_devices->currentIndex();
    values.blockLengthIndex = m_blockLength->currentIndex();
    values.blockCountIndex = m_blockCount->currentIndex();
    values.playWithCursor = m_playWithCursor->isChecked();
    values.convert = m_convert->isChecked();
    m_values = values;
    // The base call closes the dialog with the Accepted result, so it comes after m_values is
    // stored.
    QDialog::accept();
}
