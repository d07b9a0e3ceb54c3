#ifndef CJIHEBAR_H
#define CJIHEBAR_H

#include <QGraphicsItem>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QToolBar>

class QFileSystemWatcher;
class QListWidget;
class QListWidgetItem;
class QTabWidget;
class CMyMdiSubWindow;
class QIconListWidget;
class QSealTmpListWidget;
class QSealSysWidget;

// Library bar: emblems, user templates and system seals on three tabs. Puts an emblem into
// the selected seal, hands templates and system seals to the document (insertTempSeal) and
// deletes user emblems and templates with their files; statusChange() on visibility or tab.
class CJiHeBar : public QToolBar
{
    Q_OBJECT
public:
    enum STYLE { STYLE_LIB_BAR = 0, STYLE_ICON_BAR = 1, STYLE_SYS_LIB_BAR = 2 };

    explicit CJiHeBar(QToolBar *parent = nullptr);

    // Folder that holds "SealIcons" and "SealLibs" (sealLibraryRoot): the application
    // folder unless start-up or a test chose another one before the bar was built.
    static QString libraryRoot();
    static void setLibraryRoot(const QString &folder);

    void OnSubWindowActivated(CMyMdiSubWindow *window);
    void showStyle(CJiHeBar::STYLE style);
    void setVisible(bool visible) override;
    bool isShowIconBarStyle() const;
    bool isShowLibBarStyle() const;
    bool isShowSysLibBarStyle() const;

    static QIcon getImgFromLibFile(const QString &path);
    // The preview picture of a template file; null when the file cannot be read as one.
    static QImage previewOfLibFile(const QString &path);
    // New items, owned by the caller; empty on any failure.
    static QList<QGraphicsItem *> getlstFromLibFile(const QString &path);

    void loadIcons();
    void loadLib();
    void loadSysLib();
    // Lists "SealLibs" again, keeping the current row's file current when it is still
    // there. Runs when the folder changes and after a template was saved.
    void reloadLib();

    QTabWidget *tabWidget() const { return pTabWidget; }
    QIconListWidget *iconList() const { return pIconList; }
    QSealTmpListWidget *tmpList() const { return pTmpList; }
    QSealSysWidget *sysList() const { return pSysList; }

signals:
    void statusChange();
    void insertTempSeal(QList<QGraphicsItem *> lst);
    // Around an emblem given to the selected seal (no record is made).
    void emblemAboutToChange();
    void emblemChanged();

public slots:
    void OnUseIcon();
    void OnDelIcon();
    void OnDelAllIcon();
    void OnCloseBar();
    void OnInsTmp();
    void OnDelTmp();
    void OnDelAllTmp();
    void OnInsSysSeal();
    void OnTabChange(int index);
    void onItemDoubleClicked(QListWidgetItem *item);

private:
    void deleteFiles(QListWidget *list, const QStringList &names, const QString &folder);

    CMyMdiSubWindow *pCurWindow = nullptr;
    QTabWidget *pTabWidget;
    QIconListWidget *pIconList;
    QSealTmpListWidget *pTmpList;
    QSealSysWidget *pSysList;
    QFileSystemWatcher *pLibWatcher;
};

#endif // CJIHEBAR_H
