#ifndef STRAIGHTLINEPAGE_H
#define STRAIGHTLINEPAGE_H

#include "core/CKuang.h"
#include "property/PropertyBase.h"
#include "property/itempagerows.h"

#include <QVBoxLayout>

// Page of a straight line item (horizontal or vertical): centre, line width and length
// (mm), written straight into the live item. Each kind names its captions, the frame
// side that is its length, and its records on leaving.
template <class Item>
class StraightLinePage : public PropertyBase, public CentreRows
{
public:
    void reFresh(CSealBase *seal)
    {
        PropertyBase::reFresh(seal);
        m_pItem = dynamic_cast<Item *>(seal);
        if (!m_pItem)
            return;
        loadCentre(*m_pItem);
        setQuietly(m_lineWidthSpin, m_pItem->mainKuang.dLineWidth);
        setQuietly(m_longSpin, m_pItem->mainKuang.*m_length);
    }
    Item *item() const { return m_pItem; }

    void saveInitValue() override
    {
        if (!m_pItem)
            return;
        saveCentre(m_pItem);
        m_initValue = *m_pItem;
    }

    bool bChangeProValue() override { return (m_pItem && *m_pItem != m_initValue) || centreMoved(); }

    void forgetElements() override
    {
        PropertyBase::forgetElements();
        m_pItem = nullptr;
    }

    PropertyTitle m_lineTitle;
    MyQLabel m_lineWidthLabel;
    MyDoubleSpinBox m_lineWidthSpin;
    MyQLabel m_longLabel;
    MyDoubleSpinBox m_longSpin;

protected:
    StraightLinePage(QWidget *parent, const QString &lineWidthCaption, const QString &longCaption,
                     double CKuang::*length)
        : PropertyBase(parent)
        , m_length(length)
    {
        auto *column = new QVBoxLayout(this);
        addCentreRows(column, this, [this]() -> CSealBase * { return m_pItem; }, [this]() { docModified(); });
        m_lineTitle.setTitle(tr("直线属性[mm]"));
        column->addWidget(&m_lineTitle);
        addCaptionRow(column, m_lineWidthLabel, lineWidthCaption, m_lineWidthSpin);
        addCaptionRow(column, m_longLabel, longCaption, m_longSpin);
        addCustomEffectGroup(column);
        column->addStretch();
        connect(&m_lineWidthSpin, qOverload<double>(&QDoubleSpinBox::valueChanged), this, [this](double width) {
            if (!m_pItem)
                return;
            m_pItem->mainKuang.dLineWidth = width;
            docModified();
        });
        connect(&m_longSpin, qOverload<double>(&QDoubleSpinBox::valueChanged), this, [this](double length) {
            if (!m_pItem)
                return;
            m_pItem->mainKuang.*m_length = length;
            docModified();
        });
    }

    Item *m_pItem = nullptr;
    Item m_initValue;

private:
    double CKuang::*m_length; // dWidth of a horizontal line, dHeight of a vertical one
};

#endif // STRAIGHTLINEPAGE_H
