/*
 * Passes captions, record order and length field to the shared line page.
 */
#include "property/horizLineProperty.h"

horizLineProperty::horizLineProperty(QWidget *parent)
    : StraightLinePage(parent, CentreRecord::First, tr("线宽："), tr("线长："), &CKuang::dWidth)
{
}

#include "moc_horizLineProperty.cpp"
