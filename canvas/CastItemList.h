#pragma once

#include <QList>

// The entries of list whose dynamic class is T or derives from it, in the same order; null
// entries and other classes are dropped.
template <typename T, typename S>
QList<T *> castItemList(const QList<S *> &list)
{
    QList<T *> out;
    for (S *item : list)
        if (T *cast = dynamic_cast<T *>(item))
            out.append(cast);
    return out;
}
