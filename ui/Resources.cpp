#include "Resources.h"

#include <QtCore/QtGlobal>

void InitResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(images);
        return true;
    }();
    (void)done;
}
