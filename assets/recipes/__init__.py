"""The recipes of every asset, gathered for the build."""

from recipes import (album, clouds, dressup, furniture, girls, handspa, icon, level_up, loading, makeup, menu, particles,
                     promo_demo, promotion, selection, sounds, spa)

MODULES = (furniture, girls, loading, particles, promo_demo, promotion, sounds, menu, selection, level_up, clouds, dressup,
           makeup, handspa, icon, spa, album)


def all_jobs() -> list:
    return [job for module in MODULES for job in module.jobs()]
