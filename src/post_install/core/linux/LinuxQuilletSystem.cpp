/*
 * Bundles the owned parts and the caller's three functions into one QuilletSystem, in the order it
 * expects.
 */
#include "post_install/core/linux/LinuxQuilletSystem.h"

QuilletSystem LinuxQuilletSystem::system(SleepFn sleep, EventPump pumpEvents, ErrorMessageFn showError)
{
    return {m_version,   m_registry,        m_processes,           m_folders,           m_environment,
            m_files,     m_shortcuts,       std::move(sleep),      std::move(pumpEvents), std::move(showError)};
}
