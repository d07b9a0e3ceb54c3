#ifndef QCUSTOMSTATUSBAR_H
#define QCUSTOMSTATUSBAR_H

#include <QPointF>
#include <QSizeF>
#include <QStatusBar>
#include <QString>

class CMyMdiSubWindow;
class QLabel;

// The main window's status bar: five picture and text pairs (mouse x and y, page size,
// saved state, printer) while a document is active, product information otherwise,
// the interface language and two end caps that follow the window's maximised state.
class QCustomStatusBar : public QStatusBar
{
    Q_OBJECT

public:
    explicit QCustomStatusBar(QWidget *parent = nullptr);

    void initUI();
    void showDocStatus(CMyMdiSubWindow *window);
    void setSaveStatus(bool saved);
    // Sizes and positions in 1/100 mm.
    void setPageSizeText(QSizeF size);
    void setMousePos(QPointF pos);
    void setPrinterName(QString name, bool show);
    void showMax(bool maximised);

    QString printerName() const { return curPrinterName; }
    // The product's web address shown while no document is active; a setting.
    static QString productWebAddress();

    // Labels in their order; tests read them.
    QLabel *leftCap = nullptr;
    QLabel *pictures[5] = {};
    QLabel *texts[5] = {};
    QLabel *languageLabel = nullptr;
    QLabel *rightCap = nullptr;

private:
    static QString fixed(double value);
    void setPicture(int pair, const char *file);

    QString curPrinterName;
};

#endif // QCUSTOMSTATUSBAR_H
