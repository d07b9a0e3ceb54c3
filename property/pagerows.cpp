#include "property/pagerows.h"

#include "core/CSealBase.h"
#include "document/CEditElementRecords.h"
#include "document/LabelGraphicsView.h"
#include "property/itempagerows.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QWidget>

QHBoxLayout *addPageRow(QVBoxLayout *column, QWidget *caption, QWidget *control)
{
    auto *row = new QHBoxLayout;
    if (caption)
        row->addWidget(caption);
    if (control)
        row->addWidget(control, 1);
    column->addLayout(row);
    return row;
}

void CentreRows::addCentreRows(QBoxLayout *column, QObject *page, std::function<CSealBase *()> item,
                               std::function<void()> edited, const QString &title)
{
    m_centTitle.setTitle(title);
    column->addWidget(&m_centTitle);
    addCaptionRow(column, m_xLabel, QObject::tr("横向定位："), m_xSpin);
    addCaptionRow(column, m_yLabel, QObject::tr("纵向定位："), m_ySpin);
    const auto move = [this, item, edited](bool horizontal, double value) {
        CSealBase *seal = item();
        if (!seal)
            return;
        const QPointF centre = seal->GetCenterPt();
        seal->SetCenterPt(horizontal ? QPointF(value, centre.y()) : QPointF(centre.x(), value));
        edited();
        m_bCentMoved = true;
    };
    QObject::connect(&m_xSpin, qOverload<double>(&QDoubleSpinBox::valueChanged), page,
                     [move](double x) { move(true, x); });
    QObject::connect(&m_ySpin, qOverload<double>(&QDoubleSpinBox::valueChanged), page,
                     [move](double y) { move(false, y); });
}

void CentreRows::loadCentre(const CSealBase &item)
{
    const QPointF centre = item.GetCenterPt();
    setQuietly(m_xSpin, centre.x());
    setQuietly(m_ySpin, centre.y());
}

void CentreRows::saveCentre(const CSealBase *item)
{
    m_bCentMoved = false;
    if (item)
        m_initCentre = item->GetCenterPt();
}

void CentreRows::recordCentre(LabelGraphicsView *view, CSealBase *item, const CentreMove &move)
{
    if (move.moved)
        view->recordOperate(new CEditChangeSingleCenter(view, item, move.from));
}
