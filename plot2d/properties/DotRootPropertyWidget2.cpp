/*
 * Lays out a check box row above two labelled combo boxes and fills the boxes from the title lists
 * given to the constructor. It only creates, names and places the widgets: no signal is connected
 * here and both boxes start disabled, so the holder enables, loads and connects them through the
 * accessors.
 */
#include "plot2d/properties/DotRootPropertyWidget2.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

DotRootPropertyWidget2::DotRootPropertyWidget2(const QVector<QString>& scoresTitles,
                                               const QVector<QString>& loadingsTitles, QWidget* parent)
    : QWidget(parent), m_scoresTitles(scoresTitles), m_loadingsTitles(loadingsTitles)
{
    auto* grid = new QGridLayout;
    auto* checkRow = new QHBoxLayout;
    m_labelCheck = new QCheckBox(tr("Label Visible"), this);
    m_labelCheck->setObjectName(QStringLiteral("labelCheck"));
    checkRow->addWidget(m_labelCheck);
    checkRow->addStretch();
    grid->addLayout(checkRow, 0, 0, 1, 2);
    auto box = [this](const QVector<QString>& titles) {
        auto* b = new QComboBox(this);
        // The fixed entry goes in before the titles, so title i sits at combo index i + 1: with
        // titles {A, B}, index 2 is B.
        b->addItem(tr("No."));
        for (const QString& t : titles)
            b->addItem(t);
        b->setEnabled(false);
        return b;
    };
    grid->addWidget(new QLabel(tr("Scores Label"), this), 1, 0);
    m_scoresBox = box(m_scoresTitles);
    m_scoresBox->setObjectName(QStringLiteral("scoresLabel"));
    grid->addWidget(m_scoresBox, 1, 1);
    grid->addWidget(new QLabel(tr("Loadings Label"), this), 2, 0);
    m_loadingsBox = box(m_loadingsTitles);
    m_loadingsBox->setObjectName(QStringLiteral("loadingsLabel"));
    grid->addWidget(m_loadingsBox, 2, 1);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(grid);
    outer->addStretch();
    if (parent)
        resize(parent->size());
}
