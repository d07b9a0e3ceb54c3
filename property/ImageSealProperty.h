#ifndef IMAGESEALPROPERTY_H
#define IMAGESEALPROPERTY_H

#include "property/ItemPage.h"
#include "seals/CImageSeal.h"

class QGraphicsItem;

// Page of the picture item: centre and size (mm), the pattern lines across the picture,
// its colour handling and a new picture from a file. Reloads itself from the selection on
// every activation. Leaving after an edit records the whole item once; a focus-out never
// finishes the page.
class ImageSealProperty : public ItemPage<CImageSeal>, public EmblemLineRows
{
    Q_OBJECT
public:
    explicit ImageSealProperty(QWidget *parent = nullptr);

    void reFresh(QGraphicsItem *item);
    void OnSubWindowActivated(CMyMdiSubWindow *window);

public slots:
    void OnChangeImage();

public:
    PropertyTitle m_sizeTitle;
    MyQLabel m_widthLabel;
    MyDoubleSpinBox m_widthSpin;
    MyQLabel m_heightLabel;
    MyDoubleSpinBox m_heightSpin;
    PropertyTitle m_colorTitle;
    QCheckBox m_colorFromPenCheck;
    QCheckBox m_whiteTranCheck;
    QPushButton m_changeImageButton;
};

#endif
