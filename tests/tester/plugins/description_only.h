#pragma once

#include <QObject>

#include "interfaces/library.h"

/// The root of a library that has a description but can make no object.
class DescriptionOnly : public QObject {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID CORVANA_INTERFACES_IID FILE "description.json")
};
