#ifndef STRAIGHTLINEPAGE_H
#define STRAIGHTLINEPAGE_H

#include "core/CKuang.h"
#include "property/ItemPage.h"

// Page of a straight line item (horizontal or vertical): centre, line width and length
// (mm). Each kind names its captions, the frame side that is its length and where its
// centre record stands. A focus-out finishes the page once the frame differs from the
// snapshot or the centre was moved.
template <class Item>
class StraightLinePage : public ItemPage<Item>
{
public:
    bool bChangeProValue() override { return itemEdited() || this->centreMoved(); }

    PropertyTitle m_lineTitle;
    MyQLabel m_lineWidthLabel;
    MyDoubleSpinBox m_lineWidthSpin;
    MyQLabel m_longLabel;
    MyDoubleSpinBox m_longSpin;

protected:
    using CentreRecord = typename ItemPage<Item>::CentreRecord;

    // length: dWidth of a horizontal line, dHeight of a vertical one.
    StraightLinePage(QWidget *parent, CentreRecord centreRecord, const QString &lineWidthCaption,
                     const QString &longCaption, double CKuang::*length)
        : ItemPage<Item>(parent, centreRecord)
    {
        this->addTitle(m_lineTitle, PropertyBase::tr("直线属性[mm]"));
        this->addFrameRow(m_lineWidthLabel, lineWidthCaption, m_lineWidthSpin, &CKuang::dLineWidth);
        this->addFrameRow(m_longLabel, longCaption, m_longSpin, length);
        this->addCustomEffectGroup(this->m_column);
        this->m_column->addStretch();
    }

    // The line's frame against the snapshot's.
    bool itemEdited() const override { return this->m_pItem && *this->m_pItem != this->m_initValue; }
};

#endif // STRAIGHTLINEPAGE_H
