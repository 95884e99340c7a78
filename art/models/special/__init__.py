"""The energy weapons. They are drawn and rigged like the ordinary guns, and borrow from their stock of parts."""
