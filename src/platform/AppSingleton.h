#pragma once

#include <QCoreApplication>
#include <QJSEngine>

class QQmlEngine;

// The one instance of T for the application, made on first use as a child of
// the application; QML gets the same instance with C++ ownership. T derives
// from QObject and from AppSingleton<T>, declares QML_SINGLETON, and makes
// AppSingleton<T> a friend when its constructor (taking the parent) is
// private.
template<typename T>
class AppSingleton
{
public:
    static T *instance()
    {
        static T *object = new T(QCoreApplication::instance());
        return object;
    }

    static T *create(QQmlEngine *, QJSEngine *)
    {
        T *object = instance();
        QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
        return object;
    }
};
