#ifndef CTOOLBARINMENU_H
#define CTOOLBARINMENU_H

#include <QToolBar>

class QCheckBox;
class QGraphicsItem;
class QLabel;
class QSpinBox;
class CMyMdiSubWindow;
class CSealBase;

// Quick settings of the one selected seal or drawing item: rotation, wear noise, positive
// seal, star, emblem, mirror and emboss. Changes go straight into the live item (no undo
// record); the served document window is then marked modified and repainted.
class CToolBarInMenu : public QToolBar
{
    Q_OBJECT
public:
    CToolBarInMenu();

    // Serves the window (null allowed) and loads its single selected item.
    void OnSubWindowActivated(CMyMdiSubWindow *window);
    // Loads the item (null or a group disables the controls, which keep their values).
    void OnCurSelectedSeal(QGraphicsItem *item);

    QLabel *lblRotate;
    QSpinBox *spinRotate;
    QLabel *lblMoHu;
    QSpinBox *spinMoHu;
    QCheckBox *chkYang;
    QCheckBox *chkStar;
    QCheckBox *chkIcon;
    QCheckBox *chkMirror;
    QCheckBox *chkEmboss;

signals:
    // Around every change of the item (neither makes a record).
    void settingAboutToChange();
    void settingChanged();

private slots:
    void OnEmboss(bool bChecked);
    void OnChangeMirror(bool bChecked);
    void OnHasIcon(bool bChecked);
    void OnIconStar(bool bChecked);
    void OnChangeYang(bool bChecked);
    void OnChangeMoHu(int iMoHu);
    void OnChangeRotate(int iNewVal);

private:
    void initSignalSlot();
    void OnLanguageChange();
    void changed();

    CMyMdiSubWindow *pCurWindow = nullptr;
    CSealBase *pSeal = nullptr;
};

#endif // CTOOLBARINMENU_H
