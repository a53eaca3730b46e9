/*
 * Sets the variable for the object's lifetime, and removes it afterwards only if the constructor
 * was what set it.
 */
#include "app/WindowInstanceName.h"

#include <QtGlobal>

namespace {

constexpr char variable[] = "RESOURCE_NAME";

} // namespace

WindowInstanceName::WindowInstanceName(const QString &name)
    : m_isSet(!qEnvironmentVariableIsSet(variable))
{
    if (m_isSet)
        qputenv(variable, name.toLocal8Bit());
}

WindowInstanceName::~WindowInstanceName()
{
    if (m_isSet)
        qunsetenv(variable);
}
