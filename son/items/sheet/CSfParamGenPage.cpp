/*
 * Edits the reference pitch, the note notation and the data-log path, working on a copy of the
 * values held in m_values. What the controls contain reaches that copy only in takeValues, whereas
 * browse stores the chooser's folder and filter at once, since no control displays them. check
 * reads the path edit directly and can run before takeValues.
 */
#include "CSfParamGenPage.h"

#include "DataLogChooser.h"
#include "SheetFields.h"
#include "resources/son/SheetIds.h"
#include "resources/son/SheetTexts.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace son_sheet_text;
namespace id = son_sheet_id;

CSfParamGenPage::CSfParamGenPage(const SfGenPageValues &values, QWidget *parent)
    : QWidget(parent), m_values(values)
{
    setObjectName(QString::number(id::kGeneralPage));
    auto *column = new QVBoxLayout(this);

    auto *reference = new QGroupBox(QString::fromUtf8(kReferenceGroup), this);
    auto *referenceForm = new QFormLayout(reference);
    m_frequency = numbered(new QLineEdit(sheetRealText(kDoubleFormat, values.referenceFrequency), reference),
                           id::kReferenceFrequency);
    m_cents = numbered(new QLineEdit(sheetRealText(kDoubleFormat, values.cents), reference), id::kCents);
    referenceForm->addRow(QString::fromUtf8(kReferenceFrequency), m_frequency);
    referenceForm->addRow(QString::fromUtf8(kCents), m_cents);
    column->addWidget(reference);

    auto *notationForm = new QFormLayout;
    m_notation = numbered(new QComboBox(this), id::kNotation);
    for (const char *name : kNotations)
        m_notation->addItem(QString::fromUtf8(name));
    // A notation outside the list is shown as no selection, and takeValues then leaves the stored
    // number alone.
    m_notation->setCurrentIndex(values.notation >= 0 && values.notation < m_notation->count() ? values.notation
                                                                                               : -1);
    notationForm->addRow(QString::fromUtf8(kNotation), m_notation);
    column->addLayout(notationForm);

    auto *dataLog = new QGroupBox(QString::fromUtf8(kDataLogGroup), this);
    auto *dataLogRow = new QHBoxLayout(dataLog);
    m_path = numbered(new QLineEdit(QString::fromStdString(values.dataLogPath), dataLog), id::kDataLogFile);
    auto *browse = numbered(new QPushButton(QString::fromUtf8(kBrowse), dataLog), id::kBrowse);
    // Push buttons in a dialog are auto-default, so Enter pressed in an edit could otherwise open
    // the file chooser.
    browse->setAutoDefault(false);
    dataLogRow->addWidget(m_path);
    dataLogRow->addWidget(browse);
    column->addWidget(dataLog);
    column->addStretch();

    connect(browse, &QPushButton::clicked, this, &CSfParamGenPage::browse);
}

void CSfParamGenPage::browse()
{
    const std::optional<DataLogChoice> choice = chooseDataLogFile(
        this, QString::fromStdString(m_values.chooserDir), m_values.chooserFilterIndex);
    // A cancelled chooser leaves the path, folder and filter as they were.
    if (!choice)
        return;
    // The path goes only into the edit, where the user may still change it before takeValues reads
    // it.
    m_path->setText(choice->path);
    m_values.chooserDir = choice->directory.toStdString();
    m_values.chooserFilterIndex = choice->filterIndex;
}

const SfGenPageValues &CSfParamGenPage::takeValues()
{
    m_values.referenceFrequency = sheetNumber(m_frequency->text());
    m_values.cents = sheetNumber(m_cents->text());
    if (m_notation->currentIndex() >= 0)
        m_values.notation = m_notation->currentIndex();
    m_values.dataLogPath = m_path->text().toStdString();
    return m_values;
}

std::optional<SheetProblem> CSfParamGenPage::check() const
{
    const QString path = m_path->text();
    // The slash test catches a folder that does not exist yet, such as "logs/", while isDir
    // catches an existing one named without the slash. An empty path passes both.
    if (path.endsWith(QLatin1Char('/')) || QFileInfo(path).isDir())
        return SheetProblem{QString::fromUtf8(kDataLogIsFolder).arg(path), m_path};
    return std::nullopt;
}
