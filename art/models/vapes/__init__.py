"""A vape is a body, a tank and a drip tip, in any combination, and a juice to fill it."""
