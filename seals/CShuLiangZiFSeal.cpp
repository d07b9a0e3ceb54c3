#include "seals/CShuLiangZiFSeal.h"

#include "core/CKuang.h"

CShuLiangZiFSeal::CShuLiangZiFSeal(QString text)
{
    presetXingMing(ST_SHULIANGZIF, CKuang(20, 20, 2.0, KUANG_JUXING, 0),
                   text.isEmpty() ? QStringLiteral("姓名") : text, 15.5, 14, 13, 6, false, true, 1,
                   260);
}

CShuLiangZiFSeal::CShuLiangZiFSeal(const CShuLiangZiFSeal *source) : CXingMingSeal(source) {}

bool CShuLiangZiFSeal::SetDiYiWenZi(const CWenZi &run)
{
    CXingMingSeal::SetDiYiWenZi(run);
    keepTwoUnits();
    return true;
}
