-- The virus terminals of the hall: the plain one in the main hall, the others in rooms 1 and 2.
return {}
