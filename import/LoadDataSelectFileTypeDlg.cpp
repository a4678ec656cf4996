/*
 * Offers seven file types in a combo box and hands back the number stored with the chosen one;
 * that number can be read after Cancel too, so a caller has to look at the dialog's result first.
 */
#include "import/LoadDataSelectFileTypeDlg.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

LoadDataSelectFileTypeDlg::LoadDataSelectFileTypeDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("File type selection"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Please select the data file type:"), this));
    m_combo = new QComboBox(this);
    const QStringList texts = {tr("Excel file(*.xls *.xlsx)"),      tr("Ascii file(*.txt *.csv *.tsv *.dat)"),
                               tr("Matlab file(*.mat)"),            tr("SPC file(*.spc)"),
                               tr("SPA file(*.spa)"),               tr("JCAMP-DX file(*.dx *.jdx *.jcm)"),
                               tr("Foss file(*.dat)")};
    // The position in texts is stored as the entry's user data and becomes the returned type: SPC
    // stands fourth and gives 3, so reordering the list changes what callers receive.
    for (int i = 0; i < texts.size(); ++i)
        m_combo->addItem(QIcon(), texts[i], i);
    m_combo->setCurrentIndex(0);
    layout->addWidget(m_combo);
    auto* row = new QHBoxLayout;
    row->addStretch();
    auto* ok = new QPushButton(tr("OK"), this);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    row->addWidget(ok);
    row->addWidget(cancel);
    layout->addLayout(row);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

int LoadDataSelectFileTypeDlg::selectedFileType() const
{
    return m_combo->currentData(Qt::UserRole).toInt();
}
