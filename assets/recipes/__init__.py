"""The recipes of every asset, gathered for the build."""

from recipes import sounds

MODULES = (sounds,)


def all_jobs() -> list:
    return [job for module in MODULES for job in module.jobs()]
