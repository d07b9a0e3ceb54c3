#ifndef IMAGESEALPROPERTY_H
#define IMAGESEALPROPERTY_H

#include "property/PropertyBase.h"
#include "property/itempagerows.h"
#include "seals/CImageSeal.h"

class CIcon;
class QGraphicsItem;

// Page of the picture item: centre and size (mm), the pattern lines across the picture,
// its colour handling and a new picture from a file, written straight into the live
// item. Reloads itself from the selection on every activation. Leaving after an edit
// records the whole item once.
class ImageSealProperty : public PropertyBase, public CentreRows
{
    Q_OBJECT
public:
    explicit ImageSealProperty(QWidget *parent = nullptr);

    void reFresh(QGraphicsItem *item);
    void OnSubWindowActivated(CMyMdiSubWindow *window);
    CImageSeal *item() const { return m_pItem; }

public slots:
    void saveInitValue() override;
    bool bChangeProValue() override;
    void pageSheZhiFinish() override;
    void forgetElements() override;

    void OnChangeWidth(double dWidth);
    void OnChangeHeight(double dHeight);
    void OnChangeWenXianLineWidth(double dWidth);
    void OnChangeWenXianNum(int iNum);
    void OnZhiXian(bool bZhiXian);
    void OnColorFromPen(bool bFromPen);
    void OnWhiteToTrans(bool bWhiteToTrans);
    void OnChangeImage();

private:
    void initConnect();
    void edited();

    CIcon *m_pIcon;
    CImageSeal *m_pItem;
    bool m_bChanged;
    CImageSeal m_initValue;

public:
    PropertyTitle m_sizeTitle;
    MyQLabel m_widthLabel;
    MyDoubleSpinBox m_widthSpin;
    MyQLabel m_heightLabel;
    MyDoubleSpinBox m_heightSpin;
    PropertyTitle m_wenXianTitle;
    MyQLabel m_wenXianWidthLabel;
    MyDoubleSpinBox m_wenXianWidthSpin;
    MyQLabel m_wenXianNumLabel;
    MySpinBox m_wenXianNumSpin;
    QCheckBox m_zhiXianCheck;
    PropertyTitle m_colorTitle;
    QCheckBox m_colorFromPenCheck;
    QCheckBox m_whiteTranCheck;
    QPushButton m_changeImageButton;
};

#endif
