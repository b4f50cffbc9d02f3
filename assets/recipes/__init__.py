"""The recipes of every asset, gathered for the build."""

from recipes import furniture, loading, particles, sounds

MODULES = (furniture, loading, particles, sounds)


def all_jobs() -> list:
    return [job for module in MODULES for job in module.jobs()]
