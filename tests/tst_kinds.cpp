// Every item kind that exists, one table: made by kind, streamed, copied, its element
// accessors and its defaults. A kind joins the tables as soon as its header exists.
#include "core/CBianMa.h"
#include "core/CChenLine.h"
#include "core/CSealBase.h"
#include "core/CWenLine.h"
#include "core/CWenZi.h"
#include "core/CZhuanLun.h"
#include "core/SealFactory.h"
#include "core/SealItemList.h"
#include "support/sealtest.h"

#include <QBuffer>
#include <QDataStream>
#include <QGraphicsItem>
#include <QImage>
#include <QPainter>
#include <QtEndian>
#include <QRegularExpression>

#include <algorithm>

#include <climits>
#include <functional>
#include <memory>
#include <typeinfo>

namespace {

// One entry of the kind table. The type is the number handed to createSeal(), className labels the
// test rows, and isClass tells whether an object is exactly that class.
struct KindRow
{
    int type;
    const char *className;
    // Compares dynamic types with typeid, so an object of a class derived from the expected one is
    // refused as well. A null item gives false.
    std::function<bool(const QGraphicsItem *)> isClass;
};

// The list is a static inside the function, so it is built on the first call. The rows are added
// while namespace-scope constants are initialised, before main(), and they find the list ready
// whenever that happens.
QList<KindRow> &kindRows()
{
    static QList<KindRow> rows;
    return rows;
}

// Adds the row for class T. The return value carries no news: it lets the call initialise a
// constant, which is how the registration runs without anyone calling it. The className pointer is
// stored as it is, so it must point to text that lives as long as the program; the macro below
// passes a string literal.
template <class T>
bool addKindRow(int type, const char *className)
{
    kindRows().append({type, className, [](const QGraphicsItem *item) {
                           // The null test has to come first, because typeid on a dereferenced
                           // null pointer to a polymorphic class throws std::bad_typeid.
                           return item && typeid(*item) == typeid(T);
                       }});
    return true;
}

} // namespace

// The kind table: value and class of every kind whose class has been built.
#define SEAL_KIND(value, Class) [[maybe_unused]] static const bool kindRow##value = addKindRow<Class>(value, #Class);

#if __has_include("seals/CZhuHeSeal.h")
#include "seals/CZhuHeSeal.h"
// The number is pasted into the name of the constant, here kindRow0, so using one number twice
// does not compile. A kind whose header is not found adds no row. Kind 0 is the group, which is an
// item but not a CSealBase, and the seal tests leave it out.
SEAL_KIND(0, CZhuHeSeal)
#endif
#if __has_include("seals/CLiangZiSeal.h")
#include "seals/CLiangZiSeal.h"
SEAL_KIND(1, CLiangZiSeal)
#endif
#if __has_include("seals/CSanZiSeal.h")
#include "seals/CSanZiSeal.h"
SEAL_KIND(2, CSanZiSeal)
#endif
#if __has_include("seals/CSiZiBSeal.h")
#include "seals/CSiZiBSeal.h"
SEAL_KIND(3, CSiZiBSeal)
#endif
#if __has_include("seals/CShuLiangZiFSeal.h")
#include "seals/CShuLiangZiFSeal.h"
SEAL_KIND(4, CShuLiangZiFSeal)
#endif
#if __has_include("seals/CShangYiXerFSeal.h")
#include "seals/CShangYiXerFSeal.h"
SEAL_KIND(5, CShangYiXerFSeal)
#endif
#if __has_include("seals/CShangerXyiFSeal.h")
#include "seals/CShangerXyiFSeal.h"
SEAL_KIND(6, CShangerXyiFSeal)
#endif
#if __has_include("seals/CHengLiangZiFSeal.h")
#include "seals/CHengLiangZiFSeal.h"
SEAL_KIND(7, CHengLiangZiFSeal)
#endif
#if __has_include("seals/CZuoErYyiFSeal.h")
#include "seals/CZuoErYyiFSeal.h"
SEAL_KIND(8, CZuoErYyiFSeal)
#endif
#if __has_include("seals/CZuoYiYerFSeal.h")
#include "seals/CZuoYiYerFSeal.h"
SEAL_KIND(9, CZuoYiYerFSeal)
#endif
#if __has_include("seals/CSiZiFSeal.h")
#include "seals/CSiZiFSeal.h"
SEAL_KIND(10, CSiZiFSeal)
#endif
#if __has_include("seals/CSanJiaoSeal.h")
#include "seals/CSanJiaoSeal.h"
SEAL_KIND(11, CSanJiaoSeal)
#endif
#if __has_include("seals/CLinXingSeal.h")
#include "seals/CLinXingSeal.h"
SEAL_KIND(12, CLinXingSeal)
#endif
#if __has_include("seals/CFZhuanlunSeal2.h")
#include "seals/CFZhuanlunSeal2.h"
SEAL_KIND(13, CFZhuanlunSeal2)
#endif
#if __has_include("seals/CFZhuanlunSeal1.h")
#include "seals/CFZhuanlunSeal1.h"
SEAL_KIND(14, CFZhuanlunSeal1)
#endif
#if __has_include("seals/CZZTaxSeal.h")
#include "seals/CZZTaxSeal.h"
SEAL_KIND(15, CZZTaxSeal)
#endif
#if __has_include("seals/CFCWSeal.h")
#include "seals/CFCWSeal.h"
SEAL_KIND(16, CFCWSeal)
#endif
#if __has_include("seals/CEllipseZLSeal.h")
#include "seals/CEllipseZLSeal.h"
SEAL_KIND(17, CEllipseZLSeal)
#endif
#if __has_include("seals/CEllipseZLSeal1.h")
#include "seals/CEllipseZLSeal1.h"
SEAL_KIND(18, CEllipseZLSeal1)
#endif
#if __has_include("seals/CFaPZYSeal.h")
#include "seals/CFaPZYSeal.h"
SEAL_KIND(19, CFaPZYSeal)
#endif
#if __has_include("seals/CEllipseSeal.h")
#include "seals/CEllipseSeal.h"
SEAL_KIND(20, CEllipseSeal)
#endif
#if __has_include("seals/CYuanZLSeal2.h")
#include "seals/CYuanZLSeal2.h"
SEAL_KIND(21, CYuanZLSeal2)
#endif
#if __has_include("seals/CYuanZLSeal1.h")
#include "seals/CYuanZLSeal1.h"
SEAL_KIND(22, CYuanZLSeal1)
#endif
#if __has_include("seals/CYuanCWSeal.h")
#include "seals/CYuanCWSeal.h"
SEAL_KIND(23, CYuanCWSeal)
#endif
#if __has_include("seals/CYuanGSeal.h")
#include "seals/CYuanGSeal.h"
SEAL_KIND(24, CYuanGSeal)
#endif
#if __has_include("seals/CShuiPXSeal.h")
#include "seals/CShuiPXSeal.h"
SEAL_KIND(25, CShuiPXSeal)
#endif
#if __has_include("seals/CShuZXSeal.h")
#include "seals/CShuZXSeal.h"
SEAL_KIND(26, CShuZXSeal)
#endif
#if __has_include("seals/CRenYXSeal.h")
#include "seals/CRenYXSeal.h"
SEAL_KIND(27, CRenYXSeal)
#endif
#if __has_include("seals/CHuXSeal.h")
#include "seals/CHuXSeal.h"
SEAL_KIND(28, CHuXSeal)
#endif
#if __has_include("seals/CEllipseXSeal.h")
#include "seals/CEllipseXSeal.h"
SEAL_KIND(29, CEllipseXSeal)
#endif
#if __has_include("seals/CJuXinXSeal.h")
#include "seals/CJuXinXSeal.h"
SEAL_KIND(30, CJuXinXSeal)
#endif
#if __has_include("seals/CYuanJXSeal.h")
#include "seals/CYuanJXSeal.h"
SEAL_KIND(31, CYuanJXSeal)
#endif
#if __has_include("seals/CQieJXSeal.h")
#include "seals/CQieJXSeal.h"
SEAL_KIND(32, CQieJXSeal)
#endif
#if __has_include("seals/CSanJXSeal.h")
#include "seals/CSanJXSeal.h"
SEAL_KIND(33, CSanJXSeal)
#endif
#if __has_include("seals/CLingXXSeal.h")
#include "seals/CLingXXSeal.h"
SEAL_KIND(34, CLingXXSeal)
#endif
#if __has_include("seals/CShuPWenZiSeal.h")
#include "seals/CShuPWenZiSeal.h"
SEAL_KIND(35, CShuPWenZiSeal)
#endif
#if __has_include("seals/CHuanPWenZiSeal.h")
#include "seals/CHuanPWenZiSeal.h"
SEAL_KIND(36, CHuanPWenZiSeal)
#endif
#if __has_include("seals/CRenYWenZiSeal.h")
#include "seals/CRenYWenZiSeal.h"
SEAL_KIND(37, CRenYWenZiSeal)
#endif
#if __has_include("seals/CStarXSeal.h")
#include "seals/CStarXSeal.h"
SEAL_KIND(38, CStarXSeal)
#endif
#if __has_include("seals/CTableSeal.h")
#include "seals/CTableSeal.h"
SEAL_KIND(39, CTableSeal)
#endif
#if __has_include("seals/CImageSeal.h")
#include "seals/CImageSeal.h"
SEAL_KIND(40, CImageSeal)
#endif

namespace {

// Finds the row of a kind by linear search and gives null for a number without a row. The pointer
// goes into the static list, so it stays good only while no more rows are added; registration is
// finished before the tests run.
const KindRow *kindRow(int type)
{
    for (const KindRow &row : kindRows()) {
        if (row.type == type)
            return &row;
    }
    return nullptr;
}

// The seal kinds among the rows (1-40: everything but the group).
QList<int> sealKinds()
{
    QList<int> kinds;
    for (const KindRow &row : kindRows()) {
        // Leaves out the group, kind 0, for which makeSeal() would give null.
        if (row.type >= 1)
            kinds.append(row.type);
    }
    // Sorting frees the result from the order of registration. Two calls give the same sequence,
    // which listOfEveryKindRoundTrips() relies on when it matches list positions to kinds.
    std::sort(kinds.begin(), kinds.end());
    return kinds;
}

// Makes a new item of a seal kind and hands ownership to the caller. It is meant for kinds 1 to
// 40: the cast gives null for anything that is not a CSealBase, and the tests check or use the
// result as a seal.
std::unique_ptr<CSealBase> makeSeal(int type)
{
    return std::unique_ptr<CSealBase>(dynamic_cast<CSealBase *>(createSeal(SEAL_TYPE(type))));
}

// The bytes serialize() writes for one item, without the list around it. Two items count as equal
// in these tests when these bytes are equal, so a field that is not written cannot show a
// difference here.
QByteArray bodyBytes(const CSealBase &item)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    item.serialize(out);
    return bytes;
}

// The bytes of a whole list as the list's stream operator writes them. The items stay with the
// caller.
QByteArray listBytes(const QList<QGraphicsItem *> &items)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << items;
    return bytes;
}

// Moves every shared field and every element the kind takes away from its defaults, so
// that a stream or a copy that loses any of them shows it.
void changeEverything(CSealBase &item)
{
    // The order matters from here down: texts are set before SetSize(), which lays them out, and
    // the character offset is changed after it, because the placements come from that layout.
    // Results of the setters are ignored, since a kind without the element simply reports false.
    item.SetCenterPt(QPointF(12.5, -7.25));
    item.SetColor(QColor(0, 0, 255));
    item.SetYangSeal(false);
    item.dRotate = 30;
    item.bMirror = true;
    item.iState = 5;
    item.bReserved = true;
    item.SetNoice(7);
    item.sealIcon.dXOffset = 1.5;
    item.sealIcon.dYOffset = -2;

    // The two numbers are the line width and dJianJu, in that order.
    CChenLine line(0.3, 1.5);
    item.SetNeiKuang(line);
    item.SetChenXian(CChenLine(0.25, 0.75));
    item.SetZhuanLunXian(CZhuanLun(0.4, 12, 5, 1, 0.5, -1, false, true));
    CBianMa code;
    code.strText = QStringLiteral("1234567890123");
    item.SetSealBianMa(code);

    // Goes in as text run 2, which only some kinds take; accessOf() lists them under runs24.
    CWenZi run;
    run.strText = QStringLiteral("专用");
    run.dWidth = 30;
    run.dYOffset = 4;
    item.SetDiErWenZi(run);
    // Lays the runs out, so that the placements travel too.
    item.SetSize(item.mainKuang.dWidth * 100, item.mainKuang.dHeight * 100);
    // Kinds that give no pointer to run 1 skip this step, and so does a run with no placements.
    if (CWenZi *first = item.GetDiYiWenZiPtr()) {
        if (!first->lstZiPt.isEmpty())
            first->lstZiPt[0].ptOffset = QPointF(0.5, -0.25);
    }
}

// Which accessors of a kind work, from the overrides table of the item kinds.
struct Access
{
    bool lines = false;      // inner line and liner: set, copy-out, pointer
    bool band = false;       // wheel band: set and copy-out
    // Kept apart from band because some kinds store a band and copy it out but give no pointer to
    // it, for example 3, 29 and 34.
    bool bandPtr = false;
    bool run1 = false;       // text run 1: set and copy-out
    // Differs from run1 for kind 34, which takes and returns run 1 by copy but gives no pointer to
    // it. The same holds for its runs 2 to 4.
    bool run1Ptr = false;
    bool runs24 = false;     // text runs 2 to 4: set and copy-out
    bool runs24Ptr = false;
    bool code = false;       // code run: set, copy-out, pointer
};

// Gives the expected answers for elementAccessors(). The values in braces follow the field order
// of Access, so moving a field changes the meaning of all these rows. Kind 3 has to be tested
// before the range 1 to 10, which also contains it: the range would promise a band pointer that
// kind 3 does not give.
Access accessOf(int type)
{
    Access a;
    if ((type >= 11 && type <= 24) || type == 31 || type == 32)
        a = {true, true, true, true, true, true, true, true};
    else if (type == 29 || type == 30 || type == 33)
        a = {true, true, false, true, true, true, true, true};
    else if (type == 34)
        a = {true, true, false, true, false, true, false, true};
    else if (type == 3)
        a = {true, true, false, true, true, false, false, true};
    else if (type >= 1 && type <= 10)
        a = {true, true, true, true, true, false, false, true};
    else if (type >= 35 && type <= 37)
        a = {false, false, false, true, true, false, false, false};
    // Kinds matched by no branch, 25 to 28 and 38 to 40, arrive here with all flags false, so
    // their setters and getters are expected to report false and their pointers to be null.
    return a;
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data fills the
// table for the test of the same name, which then runs once per row; listOfEveryKindRoundTrips()
// has no table and runs once.
class TstKinds : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void factoryMakesEveryKind_data();
    void factoryMakesEveryKind();
    void tagsNamingNoKindGiveNothing_data();
    void tagsNamingNoKindGiveNothing();
    void defaultsFromTheKindTable_data();
    void defaultsFromTheKindTable();
    void bodyWriteReadWrite_data();
    void bodyWriteReadWrite();
    void copyGivesTheSameBytes_data();
    void copyGivesTheSameBytes();
    void copyDrawsLikeTheSource_data();
    void copyDrawsLikeTheSource();
    void listOfEveryKindRoundTrips();
    void cutListFailsCleanly_data();
    void cutListFailsCleanly();
    void flippedBytesNeverCrash_data();
    void flippedBytesNeverCrash();
    void elementAccessors_data();
    void elementAccessors();
    void resizeScalesTextBoxes_data();
    void resizeScalesTextBoxes();
};

void TstKinds::init()
{
    // Makes any warning logged during a test a failure. Qt Test forgets this setting after each
    // test function, so it is made in init(), which runs again before each one, and not once at
    // the start.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
}

// Shared table for the tests that need nothing but the kind number: one row per registered seal
// kind, labelled with its class name. The lookup cannot give null, because the numbers come from
// the same rows.
static void addSealKindRows()
{
    QTest::addColumn<int>("type");
    for (int type : sealKinds())
        QTest::newRow(kindRow(type)->className) << type;
}

void TstKinds::factoryMakesEveryKind_data()
{
    QTest::addColumn<int>("type");
    for (const KindRow &row : kindRows())
        QTest::newRow(row.className) << row.type;
}

void TstKinds::factoryMakesEveryKind()
{
    QFETCH(int, type);
    // The factory hands over a raw pointer. Taking it into a unique_ptr at once matters because a
    // failing QVERIFY or QCOMPARE returns from the function on the spot.
    std::unique_ptr<QGraphicsItem> item(createSeal(SEAL_TYPE(type)));
    QVERIFY(item);
    QVERIFY(kindRow(type)->isClass(item.get()));
    // The group ends here: it must not be a CSealBase, and so it has no iSealType to compare and
    // cannot go through CSealBase::Copy().
    if (type == 0) {
        QVERIFY(!dynamic_cast<CSealBase *>(item.get()));
        return;
    }
    auto *seal = dynamic_cast<CSealBase *>(item.get());
    QVERIFY(seal);
    QCOMPARE(int(seal->iSealType), type);
    // A copy is of the same class and kind.
    std::unique_ptr<CSealBase> copy(CSealBase::Copy(seal));
    QVERIFY(copy);
    QVERIFY(kindRow(type)->isClass(copy.get()));
    QCOMPARE(int(copy->iSealType), type);
}

void TstKinds::tagsNamingNoKindGiveNothing_data()
{
    QTest::addColumn<int>("tag");
    // The tags -1 and 41 sit just outside the valid range of 0 to 40; the others are far away from
    // it, up to both ends of int.
    QTest::newRow("-1") << -1;
    QTest::newRow("41") << 41;
    QTest::newRow("1000") << 1000;
    QTest::newRow("INT_MIN") << int(INT_MIN);
    QTest::newRow("INT_MAX") << int(INT_MAX);
}

// Every kind 0 to 40 has its class (the table holds all 41); any other tag makes nothing.
void TstKinds::tagsNamingNoKindGiveNothing()
{
    QFETCH(int, tag);
    // A kind left out by its missing header would quietly shrink the other tables, so the full
    // count is demanded here. With 41 rows and all 41 numbers found by the loop, each number has
    // exactly one row. The cast matches the type of size(), as QCOMPARE wants equal types.
    QCOMPARE(kindRows().size(), qsizetype(41));
    for (int type = 0; type <= 40; ++type)
        QVERIFY2(kindRow(type), qPrintable(QString::number(type)));
    std::unique_ptr<QGraphicsItem> item(createSeal(SEAL_TYPE(tag)));
    QVERIFY(!item);
}

void TstKinds::defaultsFromTheKindTable_data()
{
    // The column types must be the very types used by QFETCH and by the values streamed into the
    // rows; an int streamed into a double column is refused at run time.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("kuangType");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("lineWidth");
    QTest::addColumn<double>("corner");
    QTest::addColumn<QString>("sampleText");
    QTest::addColumn<bool>("hasIcon");
    QTest::addColumn<bool>("star");
    QTest::addColumn<QSizeF>("iconSize");

    // Frame (shape, width x height, line, corner), the text of run 1 and the emblem of
    // every new item, from the defaults of each family of kinds.
    struct Row
    {
        // The rows below are filled by position, so the field order here and the column order of
        // the table have to be changed together.
        int type;
        const char *name;
        int kuangType;
        double width, height, lineWidth, corner;
        const char *sample;
        bool hasIcon, star;
        double iconWidth, iconHeight;
    };
    const char *company = "江屿青禾应用软件公司";
    const char *shortCompany = "江屿青禾软件公司";
    // Read kind 16 as an example: frame shape 1, 22 by 22, line width 1.0, corner 1.2, the
    // ten-character sample text, an emblem that is not a star, 5 by 5.
    const Row rows[] = {
        {1, "两字扁章", 0, 13, 6, 0.8, 0, "姓名", true, false, 5, 5},
        {2, "三字扁章", 0, 13, 6, 0.8, 0, "姓名字", true, false, 5, 5},
        {3, "四字扁章", 0, 13, 6, 0.8, 0, "双姓名字", true, false, 5, 5},
        {4, "竖排两字方章", 0, 20, 20, 2.0, 0, "姓名", true, false, 5, 5},
        {5, "上一下二方章", 0, 20, 20, 2.0, 0, "姓名字", true, false, 5, 5},
        {6, "上二下一方章", 0, 20, 20, 2.0, 0, "双姓名", true, false, 5, 5},
        {7, "横排两字方章", 0, 20, 20, 2.0, 0, "姓名", true, false, 5, 5},
        {8, "左二右一方章", 0, 20, 20, 2.0, 0, "姓名印", true, false, 5, 5},
        {9, "左一右二方章", 0, 20, 20, 2.0, 0, "姓名印", true, false, 5, 5},
        {10, "四字方章", 0, 20, 20, 2.0, 0, "姓名字印", true, false, 5, 5},
        {11, "三角印章", 5, 45, 38.97, 1.0, 0, shortCompany, true, false, 5, 5},
        {12, "棱形印章", 4, 45, 25, 1.0, 0, "江屿澄川", true, false, 5, 5},
        {13, "方转轮印章2", 0, 40, 30, 1.0, 0, company, true, false, 5, 5},
        {14, "方转轮印章1", 0, 40, 30, 1.0, 0, company, true, false, 5, 5},
        {15, "增值税章", 0, 50, 12, 0.3, 0, company, true, false, 5, 5},
        {16, "方财务印章", 1, 22, 22, 1.0, 1.2, company, true, false, 5, 5},
        {17, "椭圆转轮印章2", 3, 47, 35, 1.0, 0, company, false, false, 12, 20},
        {18, "椭圆转轮印章1", 3, 47, 35, 1.2, 0, company, false, false, 12, 20},
        {19, "发票专用章", 3, 40, 27, 1.0, 0, company, true, false, 5, 5},
        {20, "椭圆印章", 3, 47, 35, 1.2, 0, shortCompany, true, true, 15, 15},
        {21, "圆转轮印章2", 3, 42, 42, 1.2, 0, shortCompany, true, false, 5, 5},
        {22, "圆转轮印章1", 3, 42, 42, 1.2, 0, company, true, false, 5, 5},
        {23, "圆财务章", 3, 42, 42, 1.2, 0, company, true, true, 15, 15},
        {24, "圆公章", 3, 42, 42, 1.2, 0, company, true, true, 15, 15},
        {25, "水平线", 0, 40, 1, 1.0, 0, "", true, false, 5, 5},
        {26, "垂直线", 0, 1, 40, 1.0, 0, "", true, false, 5, 5},
        {27, "斜线", 0, 40, 40, 1.0, 0, "", true, false, 5, 5},
        {28, "弧线", 0, 42, 42, 1.2, 0, "", true, false, 5, 5},
        {29, "圆", 3, 20, 20, 1.2, 0, "", true, false, 15, 15},
        {30, "矩形", 0, 20, 20, 1.2, 0, "", true, false, 5, 5},
        {31, "圆角矩形", 2, 20, 20, 1.2, 3.5, "", true, false, 5, 5},
        {32, "切角矩形", 1, 20, 20, 1.0, 3.5, "", true, false, 5, 5},
        {33, "三角形", 5, 45, 38.97, 1.2, 0, "", true, false, 5, 5},
        {34, "棱形", 4, 45, 25, 1.0, 0, "", true, false, 5, 5},
        {35, "水平文字", 0, 70, 6.5, 1.0, 0, company, true, false, 5, 5},
        {36, "环排文字", 0, 42, 39, 1.0, 0, company, true, false, 5, 5},
        {37, "任意文字", 0, 42, 42, 1.0, 0, shortCompany, true, false, 5, 5},
        {38, "五星", 0, 12, 12, 1.0, 0, "", true, true, 12, 12},
        {39, "表格", 0, 60, 38.63, 0.6, 0, "", true, false, 5, 5},
        {40, "从文件导入图像", 0, 20, 20, 1.0, 0, "", true, false, 20, 20},
    };
    for (const Row &r : rows) {
        if (!kindRow(r.type))
            continue;
        // The labels and samples are narrow UTF-8 literals, so the sample goes through fromUtf8()
        // to become the same characters the item holds.
        QTest::newRow(r.name) << r.type << r.kuangType << r.width << r.height << r.lineWidth
                              << r.corner << QString::fromUtf8(r.sample) << r.hasIcon << r.star
                              << QSizeF(r.iconWidth, r.iconHeight);
    }
}

void TstKinds::defaultsFromTheKindTable()
{
    QFETCH(int, type);
    QFETCH(int, kuangType);
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(double, lineWidth);
    QFETCH(double, corner);
    QFETCH(QString, sampleText);
    QFETCH(bool, hasIcon);
    QFETCH(bool, star);
    QFETCH(QSizeF, iconSize);

    const std::unique_ptr<CSealBase> seal = makeSeal(type);
    QVERIFY(seal);
    QCOMPARE(int(seal->mainKuang.kuangType), kuangType);
    // QCOMPARE on doubles allows only a tiny relative error, about one part in 10^12, so the table
    // needs the exact default, not a rounded one.
    QCOMPARE(seal->mainKuang.dWidth, width);
    QCOMPARE(seal->mainKuang.dHeight, height);
    QCOMPARE(seal->mainKuang.dLineWidth, lineWidth);
    QCOMPARE(seal->mainKuang.dQieJiao, corner);
    QCOMPARE(seal->sealColor, QColor(255, 0, 0));
    QCOMPARE(seal->GetCenterPt(), QPointF(0, 0));
    QVERIFY(seal->bYangSeal);
    QCOMPARE(seal->sealIcon.bHasIcon, hasIcon);
    QCOMPARE(seal->sealIcon.bStarIcon, star);
    QCOMPARE(seal->sealIcon.dWidth, iconSize.width());
    QCOMPARE(seal->sealIcon.dHeight, iconSize.height());
    CWenZi run;
    run.strText = QStringLiteral("untouched");
    // A kind that returns run 1 must hold the sample text. For a kind that returns false, the row
    // itself must expect no text, so a kind that loses its run cannot pass unnoticed.
    if (seal->GetDiYiWenZi(run))
        QCOMPARE(run.strText, sampleText);
    else
        QVERIFY(sampleText.isEmpty());
}

void TstKinds::bodyWriteReadWrite_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("changed");
    for (int type : sealKinds()) {
        // Each kind gets two rows, one with its defaults and one after changeEverything(). The
        // joined label is a temporary, which is fine because newRow() copies it.
        const QByteArray name = kindRow(type)->className;
        QTest::newRow((name + " new").constData()) << type << false;
        QTest::newRow((name + " edited").constData()) << type << true;
    }
}

void TstKinds::bodyWriteReadWrite()
{
    QFETCH(int, type);
    QFETCH(bool, changed);
    const std::unique_ptr<CSealBase> source = makeSeal(type);
    if (changed)
        changeEverything(*source);
    const QByteArray first = bodyBytes(*source);

    // The body is read into a new item of the same kind, which still has its defaults, so whatever
    // the reading misses keeps the default value and shows up in the second writing.
    const std::unique_ptr<CSealBase> target = makeSeal(type);
    QDataStream in(first);
    target->deserialize(in, 3);
    QCOMPARE(in.status(), QDataStream::Ok);
    // The reading must use up exactly what was written. A body read too short or too long would
    // shift the start of the next item in a list.
    QVERIFY(in.atEnd());
    QCOMPARE(bodyBytes(*target), first);
    QCOMPARE(int(target->iSealType), type);
    // Equal bytes cannot reveal a field that neither writing nor reading handles, so a few edited
    // values are also checked directly.
    if (changed) {
        QCOMPARE(target->GetCenterPt(), QPointF(12.5, -7.25));
        QCOMPARE(target->sealColor, QColor(0, 0, 255));
        QVERIFY(!target->bYangSeal);
    }
}

void TstKinds::copyGivesTheSameBytes_data()
{
    addSealKindRows();
}

void TstKinds::copyGivesTheSameBytes()
{
    QFETCH(int, type);
    const std::unique_ptr<CSealBase> source = makeSeal(type);
    changeEverything(*source);
    // Gives the source frame pattern lines, so that the zero count in the copy is a real change
    // from 12 and not a default that was there anyway.
    source->mainKuang.wenLine.iLineNum = 12;
    source->mainKuang.wenLine.dLineWidth = 0.1;
    source->mainKuang.wenLine.bZhiXian = true;

    const std::unique_ptr<CSealBase> copy(CSealBase::Copy(source.get()));
    QVERIFY(copy);
    // The copy's frame has no pattern lines; everything else is the source's.
    QCOMPARE(copy->mainKuang.wenLine.iLineNum, 0);
    // Done after copying: the source loses its pattern lines too, so that the byte comparison
    // covers the remaining fields without this one intended difference.
    source->mainKuang.wenLine = CWenLine();
    QCOMPARE(bodyBytes(*copy), bodyBytes(*source));
    if (CWenZi *first = copy->GetDiYiWenZiPtr()) {
        if (!first->lstZiPt.isEmpty())
            QCOMPARE(first->lstZiPt[0].ptOffset, QPointF(0.5, -0.25));
    }
}

void TstKinds::copyDrawsLikeTheSource_data()
{
    addSealKindRows();
}

// Draws a seal at a tenth of its size, centred on white, with a margin of about 10 pixels on each
// side. A box 2000 units wide gives an image 200 + 20 = 220 pixels wide.
static QImage render(CSealBase &seal)
{
    const QRectF box = seal.GetSealRect();
    QImage image(int(box.width() / 10) + 20, int(box.height() / 10) + 20, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // QPainter applies the transformation set last to the points first. So the centre of the box
    // moves to the origin, then the drawing shrinks to a tenth, then it moves to the middle of the
    // image.
    painter.translate(image.width() / 2.0, image.height() / 2.0);
    painter.scale(0.1, 0.1);
    painter.translate(-box.center());
    seal.DrawObject(&painter);
    return image;
}

void TstKinds::copyDrawsLikeTheSource()
{
    QFETCH(int, type);
    const std::unique_ptr<CSealBase> source = makeSeal(type);
    source->SetColor(QColor(0, 128, 0));
    source->dRotate = 15;
    source->SetSize(source->mainKuang.dWidth * 100, source->mainKuang.dHeight * 100);
    // A fine-tuned character travels with the copy.
    if (CWenZi *first = source->GetDiYiWenZiPtr()) {
        // The placements exist only after the SetSize() call above has laid the text out.
        if (!first->lstZiPt.isEmpty()) {
            first->lstZiPt[0].ptOffset = QPointF(1, 1);
            first->lstZiPt[0].dZiJiao = 20;
        }
    }
    const std::unique_ptr<CSealBase> copy(CSealBase::Copy(source.get()));
    QVERIFY(copy);
    const QImage picture = render(*source);
    // A new picture item has no picture yet and shows nothing; every other kind does.
    if (type != 40) {
        // Without this check, a source and a copy that both draw nothing would count as a match.
        QImage blank(picture.size(), picture.format());
        blank.fill(Qt::white);
        QVERIFY(picture != blank);
    }
    // Compares the images pixel by pixel, so a difference in how the copy draws shows even where
    // the stream bytes would not tell.
    QCOMPARE(render(*copy), picture);
}

void TstKinds::listOfEveryKindRoundTrips()
{
    QList<QGraphicsItem *> items;
    for (int type : sealKinds()) {
        std::unique_ptr<CSealBase> seal = makeSeal(type);
        changeEverything(*seal);
        // The list holds plain pointers, so ownership leaves the unique_ptr here and the
        // qDeleteAll() at the end takes it over.
        items.append(seal.release());
    }
    const QByteArray first = listBytes(items);

    QList<QGraphicsItem *> read;
    QDataStream in(first);
    in >> read;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(read.size(), items.size());
    for (int i = 0; i < read.size(); ++i) {
        // The items were added in the order of sealKinds(), so position i must come back as the
        // i-th kind of that list.
        QVERIFY(kindRow(sealKinds().at(i))->isClass(read.at(i)));
    }
    QCOMPARE(listBytes(read), first);
    qDeleteAll(items);
    qDeleteAll(read);
}

void TstKinds::cutListFailsCleanly_data()
{
    addSealKindRows();
}

void TstKinds::cutListFailsCleanly()
{
    QFETCH(int, type);
    std::unique_ptr<CSealBase> seal = makeSeal(type);
    changeEverything(*seal);
    const QByteArray whole = listBytes({seal.get()});
    // Tries all proper beginnings of the stream, from no bytes at all to one byte short. The full
    // length is left out because that reading should succeed.
    for (int cut = 0; cut < whole.size(); ++cut) {
        QList<QGraphicsItem *> read;
        QDataStream in(whole.left(cut));
        in >> read;
        QVERIFY2(in.status() != QDataStream::Ok, qPrintable(QString::number(cut)));
        // A failed reading must leave the list empty. Items left in it would be half read, and
        // nobody here deletes them.
        QVERIFY(read.isEmpty());
    }
}

void TstKinds::flippedBytesNeverCrash_data()
{
    addSealKindRows();
}

void TstKinds::flippedBytesNeverCrash()
{
    QFETCH(int, type);
    std::unique_ptr<CSealBase> seal = makeSeal(type);
    changeEverything(*seal);
    const QByteArray whole = listBytes({seal.get()});
    for (int at = 0; at < whole.size(); ++at) {
        QByteArray bytes = whole;
        // Turns over all eight bits of one byte, so the value is sure to change: 0x01 becomes
        // 0xFE.
        bytes[at] = char(bytes.at(at) ^ 0xFF);
        QList<QGraphicsItem *> read;
        QDataStream in(bytes);
        in >> read;
        // One record at most; a reading that reports success holds it, unless the flip
        // made the count (bytes 2 to 5) zero or negative.
        QVERIFY(read.size() <= 1);
        // The count of one is stored as 00 00 00 01. Flipping its first byte gives 0xFF000001,
        // which is negative, so an empty list is a fair result. Flipping its last byte gives 254,
        // and then an empty list with status Ok would be wrong.
        if (in.status() == QDataStream::Ok && read.isEmpty()) {
            QVERIFY(at >= 2 && at < 6);
            QVERIFY(qFromBigEndian<qint32>(bytes.constData() + 2) <= 0);
        }
        // Items that were read belong to the caller, even when the stream reports an error.
        qDeleteAll(read);
    }
}

void TstKinds::elementAccessors_data()
{
    addSealKindRows();
}

void TstKinds::elementAccessors()
{
    QFETCH(int, type);
    const Access a = accessOf(type);
    const std::unique_ptr<CSealBase> seal = makeSeal(type);

    // Lines: what a setter stores, the copy-out getter gives back.
    for (int which = 0; which < 2; ++which) {
        const CChenLine probe(0.35, 2.25);
        // The nines are marks that differ from the probe. A getter that returns false must leave
        // them alone, which the comparisons below check for kinds without lines.
        CChenLine out(9, 9);
        const bool set = which ? seal->SetChenXian(probe) : seal->SetNeiKuang(probe);
        const bool got = which ? seal->GetChenXian(out) : seal->GetNeiKuang(out);
        // Fetched after the setter has run, so the pointer has to lead to the stored line with the
        // new value 2.25.
        CChenLine *ptr = which ? seal->GetChenXianPtr() : seal->GetNeiKuangPtr();
        QCOMPARE(set, a.lines);
        QCOMPARE(got, a.lines);
        QCOMPARE(ptr != nullptr, a.lines);
        QCOMPARE(out.dLineWidth, a.lines ? 0.35 : 9.0);
        QCOMPARE(out.dJianJu, a.lines ? 2.25 : 9.0);
        if (ptr)
            QCOMPARE(ptr->dJianJu, 2.25);
    }

    {
        const CZhuanLun probe(0.45, 11, 4, 1, 0, 0, true, false);
        // The flag bCenterLine starts false here and is true in the probe, so after the getter it
        // must equal a.band itself.
        CZhuanLun out(7, 7, 7, 7, 7, 7, false, false);
        QCOMPARE(seal->SetZhuanLunXian(probe), a.band);
        QCOMPARE(seal->GetZhuanLunXian(out), a.band);
        QCOMPARE(out.dWidth, a.band ? 11.0 : 7.0);
        QCOMPARE(out.bCenterLine, a.band);
        QCOMPARE(seal->GetZhuanLunXianPtr() != nullptr, a.bandPtr);
    }

    using Setter = bool (CSealBase::*)(const CWenZi &);
    using Getter = bool (CSealBase::*)(CWenZi &);
    using Pointer = CWenZi *(CSealBase::*)();
    // The three arrays run in step: index 0 is text run 1 and index 3 is run 4, so one loop can
    // check the four runs in the same way.
    const Setter setters[] = {&CSealBase::SetDiYiWenZi, &CSealBase::SetDiErWenZi,
                              &CSealBase::SetDiSanWenZi, &CSealBase::SetDiSiWenZi};
    const Getter getters[] = {&CSealBase::GetDiYiWenZi, &CSealBase::GetDiErWenZi,
                              &CSealBase::GetDiSanWenZi, &CSealBase::GetDiSiWenZi};
    const Pointer pointers[] = {&CSealBase::GetDiYiWenZiPtr, &CSealBase::GetDiErWenZiPtr,
                                &CSealBase::GetDiSanWenZiPtr, &CSealBase::GetDiSiWenZiPtr};
    for (int i = 0; i < 4; ++i) {
        // Runs 2 to 4 share one flag, so a kind has all three of them or none.
        const bool has = i == 0 ? a.run1 : a.runs24;
        const bool hasPtr = i == 0 ? a.run1Ptr : a.runs24Ptr;
        CWenZi probe;
        // Two characters: the two-character name seals keep no more.
        probe.strText = QStringLiteral("第%1").arg(i + 1);
        probe.dWidth = 31;
        CWenZi out;
        out.strText = QStringLiteral("untouched");
        // The call goes through get() because unique_ptr has no operator for pointers to members.
        QCOMPARE((seal.get()->*setters[i])(probe), has);
        QCOMPARE((seal.get()->*getters[i])(out), has);
        QCOMPARE(out.strText, has ? probe.strText : QStringLiteral("untouched"));
        CWenZi *ptr = (seal.get()->*pointers[i])();
        QCOMPARE(ptr != nullptr, hasPtr);
        if (ptr)
            QCOMPARE(ptr->strText, probe.strText);
    }

    CBianMa code;
    code.strText = QStringLiteral("880011");
    CBianMa out;
    out.strText = QStringLiteral("untouched");
    // One flag covers setter, getter and pointer here, as the kinds that take a code also give a
    // pointer to it.
    QCOMPARE(seal->SetSealBianMa(code), a.code);
    QCOMPARE(seal->GetSealBianMa(out), a.code);
    QCOMPARE(out.strText, a.code ? code.strText : QStringLiteral("untouched"));
    QCOMPARE(seal->GetSealBianMaPtr() != nullptr, a.code);
}

void TstKinds::resizeScalesTextBoxes_data()
{
    QTest::addColumn<int>("type");
    for (int type : sealKinds()) {
        // Framed and name seals scale their boxes; text items take the frame as box.
        if ((type >= 1 && type <= 24) || (type >= 29 && type <= 34))
            QTest::newRow(kindRow(type)->className) << type;
    }
}

void TstKinds::resizeScalesTextBoxes()
{
    QFETCH(int, type);
    const std::unique_ptr<CSealBase> seal = makeSeal(type);
    using Getter = bool (CSealBase::*)(CWenZi &);
    const Getter getters[] = {&CSealBase::GetDiYiWenZi, &CSealBase::GetDiErWenZi,
                              &CSealBase::GetDiSanWenZi, &CSealBase::GetDiSiWenZi};
    // Filled only for the runs the kind has, so the entries are numbered by successful getters and
    // not by run. The counter k below follows the same rule.
    QList<QSizeF> before;
    QList<QSizeF> ziBefore;
    for (Getter g : getters) {
        CWenZi run;
        if ((seal.get()->*g)(run)) {
            before.append(QSizeF(run.dWidth, run.dHeight));
            ziBefore.append(QSizeF(run.dZiWidth, run.dZiHeight));
        }
    }
    // The sizes are kept before any resizing, because SetSize() changes the frame and the emblem
    // in place. It takes hundredths of the frame's unit, hence the factor 100 in the calls.
    const double w = seal->mainKuang.dWidth;
    const double h = seal->mainKuang.dHeight;
    const double iconW = seal->sealIcon.dWidth;
    CChenLine lineBefore(0, 0);
    seal->GetChenXian(lineBefore);

    // Same size: every box kept, every run laid out.
    seal->SetSize(w * 100, h * 100);
    int k = 0;
    for (Getter g : getters) {
        CWenZi run;
        if ((seal.get()->*g)(run)) {
            QCOMPARE(run.dWidth, before.at(k).width());
            QCOMPARE(run.dHeight, before.at(k).height());
            // Besides keeping the boxes, a resize to the same size must also lay the text out.
            QVERIFY(run.bPtsValid);
            ++k;
        }
    }

    // Twice as wide: box widths and the emblem width double, the rest stays.
    seal->SetSize(w * 200, h * 100);
    // For kind 16, 22 wide with an emblem 5 wide, the call asks for 4400 by 2200, and the frame
    // must become 44 wide and the emblem 10.
    QCOMPARE(seal->mainKuang.dWidth, 2 * w);
    QCOMPARE(seal->sealIcon.dWidth, 2 * iconW);
    k = 0;
    for (Getter g : getters) {
        CWenZi run;
        if ((seal.get()->*g)(run)) {
            QCOMPARE(run.dWidth, 2 * before.at(k).width());
            QCOMPARE(run.dHeight, before.at(k).height());
            // Only the box grows; the character size stays as it was in both directions.
            QCOMPARE(run.dZiWidth, ziBefore.at(k).width());
            QCOMPARE(run.dZiHeight, ziBefore.at(k).height());
            ++k;
        }
    }
    CChenLine lineAfter(9, 9);
    // The spacing of the liner does not scale with the frame. Kinds without a liner skip the
    // check.
    if (seal->GetChenXian(lineAfter))
        QCOMPARE(lineAfter.dJianJu, lineBefore.dJianJu);
}

// The class has Q_OBJECT inside a .cpp file, so the code moc makes for it is included below, after
// the class is complete.
SEAL_TEST_MAIN(TstKinds)
#include "tst_kinds.moc"
