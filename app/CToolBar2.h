#ifndef CTOOLBAR2_H
#define CTOOLBAR2_H

#include <QColor>
#include <QFont>
#include <QStringList>
#include <QToolBar>

class QCheckBox;
class QComboBox;
class QFontComboBox;
class QMdiSubWindow;
class MyColorBtn;

// "仅中文", the font box, the zoom list of the active document and the colour swatch. The
// bar changes nothing itself: it passes the user's picks on as signals.
class CToolBar2 : public QToolBar
{
    Q_OBJECT
public:
    CToolBar2();

    // Enables the zoom list for a window and makes it show the window's zoom.
    void OnSubWindowActivated(QMdiSubWindow *window);
    void setColor(QColor colour);
    QColor getColor() const;
    bool isFontOnlyChinese() const;

    QFontComboBox *pFontBox;
    QCheckBox *pOnlyChinese;
    QComboBox *pScaleBox;
    MyColorBtn *pColorBtn;

signals:
    void changeColor();
    void onChangeListFont(bool bChinese);
    void changeFont(QFont font);
    void changeScaleValue(float fScale);

public slots:
    void OnClickColorBtn();
    void OnOnlyChineseFont(bool bChinese);
    void OnFontChange(const QFont &font);
    void OnScaleIndexChange(int index);

private:
    void OnLanguageChange();

    QStringList lstChineseFamily;
};

#endif // CTOOLBAR2_H
