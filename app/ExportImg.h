#ifndef EXPORTIMG_H
#define EXPORTIMG_H

#include <QDialog>
#include <QString>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

// Export image options: resolution, clipboard or one of five file formats, antialiasing.
class ExportImg : public QDialog
{
    Q_OBJECT
public:
    explicit ExportImg(QWidget *parent = nullptr);

    void setDpiValue(double screen, int printer);
    int getImgDpi() const;
    bool bExportToClipBoard() const;
    bool bUseAnti() const;
    // "ClipBoard", one of the five file filters, or empty when OK was never pressed.
    QString strImgFormat() const;

    int screenDpi = 96;
    int printerDpi = 96;
    QGroupBox *groupBox;
    QLabel *screenLabel;
    QLabel *dpiLabel;
    QLabel *printerLabel;
    QSpinBox *dpiSpin;
    QLabel *unitLabel;
    QString imgFormat;
    QCheckBox *clipboardCheck;
    QCheckBox *antiCheck;
    QLineEdit *formatEdit;
    QListWidget *formatList;
    QPushButton *okBtn;
    QPushButton *cancelBtn;

private slots:
    void OnOkbtn();
    void OnCancebtn();
    void OnItemSelectionChange();
    void OnExportClipBoard(bool bClipBoard);

private:
    void initListWidget();
};

#endif // EXPORTIMG_H
