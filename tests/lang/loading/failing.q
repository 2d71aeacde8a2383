print "in the error script"
undefined-in-file
print "not reached"
