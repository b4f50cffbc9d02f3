"""The recipes of every asset, gathered for the build."""

from recipes import furniture, girls, loading, particles, promo_demo, promotion, sounds

MODULES = (furniture, girls, loading, particles, promo_demo, promotion, sounds)


def all_jobs() -> list:
    return [job for module in MODULES for job in module.jobs()]
