/*
 * Passes captions and frame height, as the length, to StraightLinePage.
 */
#include "property/VerLineProperty.h"

VerLineProperty::VerLineProperty(QWidget *parent)
    : StraightLinePage(parent, CentreRecord::Last, tr("线    宽："), tr("线   长："), &CKuang::dHeight)
{
}

#include "moc_VerLineProperty.cpp"
