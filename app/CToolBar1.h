#ifndef CTOOLBAR1_H
#define CTOOLBAR1_H

#include <QToolBar>

// The standard tool bar; the main window fills it with its shared actions.
class CToolBar1 : public QToolBar
{
    Q_OBJECT
public:
    using QToolBar::QToolBar;
};

#endif // CTOOLBAR1_H
