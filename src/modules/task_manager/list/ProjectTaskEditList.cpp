/*
 * Hands GroupEditList the icon, Turkish question texts and message names of a project row; the
 * class adds no behaviour of its own.
 */
#include "ProjectTaskEditList.h"

ProjectTaskEditList::ProjectTaskEditList(int index, const QVariant &data)
    : GroupEditList(index, data,
                    {QString(), Removal::Anyone, 90, QStringLiteral("icon_project_32"), 0, QStringLiteral("Proje Kaldır"),
                     QStringLiteral(" adlı projeyi görevden kaldırmak istiyor musun?"), QStringLiteral("NewProject"),
                     QStringLiteral("DeleteProject")})
{
}
